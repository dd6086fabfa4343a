<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccountScreen</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Manage your account and creator workspace.</source>
        <translation>Управление аккаунтом и рабочим пространством автора.</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Подписка</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Рабочее пространство</translation>
    </message>
    <message>
        <source>Orvane Music Desktop</source>
        <translation>Orvane Music Desktop</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Open AI Studio</source>
        <translation>Открыть ИИ-студию</translation>
    </message>
    <message>
        <source>Create artists, bands and releases</source>
        <translation>Создавайте исполнителей, группы и релизы</translation>
    </message>
    <message>
        <source>Legal &amp; About</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>Open policies and product information</source>
        <translation>Правила сервиса и информация о продукте</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>End current desktop session</source>
        <translation>Завершить текущий сеанс</translation>
    </message>
</context>
<context>
    <name>AiArtistCreateScreen</name>
    <message>
        <source>Create Artist</source>
        <translation>Создать исполнителя</translation>
    </message>
    <message>
        <source>Artist created and sent for moderation</source>
        <translation>Исполнитель создан и отправлен на модерацию</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message>
        <source>Upload avatar</source>
        <translation>Загрузить аватар</translation>
    </message>
    <message>
        <source>Cover banner</source>
        <translation>Баннер профиля</translation>
    </message>
    <message>
        <source>Optional — displayed on artist profile page</source>
        <translation>Необязательно — показывается на странице исполнителя</translation>
    </message>
    <message>
        <source>Upload cover banner</source>
        <translation>Загрузить баннер</translation>
    </message>
    <message>
        <source>Artist name</source>
        <translation>Имя исполнителя</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Биография</translation>
    </message>
</context>
<context>
    <name>AiBandCreateScreen</name>
    <message>
        <source>Create Band</source>
        <translation>Создать группу</translation>
    </message>
    <message>
        <source>Band created successfully</source>
        <translation>Группа создана</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Set up a band profile and add members</source>
        <translation>Настройте профиль группы и добавьте участников</translation>
    </message>
    <message>
        <source>Band photo</source>
        <translation>Фото группы</translation>
    </message>
    <message>
        <source>Upload avatar</source>
        <translation>Загрузить аватар</translation>
    </message>
    <message>
        <source>Band name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Active since (year)</source>
        <translation>Год основания</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Биография</translation>
    </message>
    <message>
        <source>Band members</source>
        <translation>Участники группы</translation>
    </message>
    <message>
        <source>Add your artists to this band</source>
        <translation>Добавьте своих исполнителей в группу</translation>
    </message>
    <message>
        <source>Create artists first to add them to the band</source>
        <translation>Сначала создайте исполнителей, чтобы добавить их в группу</translation>
    </message>
    <message>
        <source>Select artist</source>
        <translation>Выберите исполнителя</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>e.g. Vocals, Guitar</source>
        <translation>например, вокал, гитара</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>Добавить участника</translation>
    </message>
    <message>
        <source>Creating band...</source>
        <translation>Создание группы...</translation>
    </message>
    <message>
        <source>Create band</source>
        <translation>Создать группу</translation>
    </message>
</context>
<context>
    <name>AiStudioScreen</name>
    <message>
        <source>Sign in required</source>
        <translation>Требуется вход</translation>
    </message>
    <message>
        <source>Sign in to access Launchpad and manage your releases</source>
        <translation>Войдите, чтобы открыть Launchpad и управлять релизами</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Create Artist</source>
        <translation>Создать исполнителя</translation>
    </message>
    <message>
        <source>New Release</source>
        <translation>Новый релиз</translation>
    </message>
    <message>
        <source>Create Band</source>
        <translation>Создать группу</translation>
    </message>
    <message>
        <source>Create, collaborate and release AI music.</source>
        <translation>Создавайте, работайте вместе и выпускайте ИИ-музыку.</translation>
    </message>
    <message>
        <source>Tutorial &amp; Guides</source>
        <translation>Обучение и руководства</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Turn your ideas into AI music</source>
        <translation>Превратите свои идеи в ИИ-музыку</translation>
    </message>
    <message>
        <source>Describe your sound, choose a style, and let AI bring it to life.</source>
        <translation>Опишите звучание, выберите стиль — и ИИ воплотит его в жизнь.</translation>
    </message>
    <message>
        <source>Create a New Track</source>
        <translation>Создать новый трек</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Импортировать аудио</translation>
    </message>
    <message>
        <source>AI Song Generator</source>
        <translation>ИИ-генератор песен</translation>
    </message>
    <message>
        <source>Generate songs from text or idea</source>
        <translation>Генерируйте песни по тексту или идее</translation>
    </message>
    <message>
        <source>AI Voice &amp; Vocals</source>
        <translation>ИИ-голос и вокал</translation>
    </message>
    <message>
        <source>Create unique AI vocals</source>
        <translation>Создавайте уникальный ИИ-вокал</translation>
    </message>
    <message>
        <source>AI Instrumental</source>
        <translation>ИИ-инструментал</translation>
    </message>
    <message>
        <source>Generate custom instrumentals</source>
        <translation>Генерируйте собственные инструменталы</translation>
    </message>
    <message>
        <source>AI Cover</source>
        <translation>ИИ-кавер</translation>
    </message>
    <message>
        <source>Reimagine any song with AI voice</source>
        <translation>Переосмыслите любую песню с ИИ-голосом</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Одобрено</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>You haven&apos;t created any bands yet</source>
        <translation>Вы ещё не создали ни одной группы</translation>
    </message>
    <message>
        <source>You haven&apos;t created any artists yet</source>
        <translation>Вы ещё не создали ни одного исполнителя</translation>
    </message>
    <message>
        <source>Create a band to release music as a group</source>
        <translation>Создайте группу, чтобы выпускать музыку коллективом</translation>
    </message>
    <message>
        <source>Create your first artist to start uploading music</source>
        <translation>Создайте первого исполнителя, чтобы начать загружать музыку</translation>
    </message>
    <message>
        <source>No releases yet</source>
        <translation>Релизов пока нет</translation>
    </message>
    <message>
        <source>Create a release using the wizard</source>
        <translation>Создайте релиз с помощью мастера</translation>
    </message>
    <message>
        <source>Studio overview</source>
        <translation>Обзор студии</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Опубликовано</translation>
    </message>
    <message>
        <source>Total plays</source>
        <translation>Всего прослушиваний</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Недавние действия</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>AI Music Guide</source>
        <translation>Руководство по ИИ-музыке</translation>
    </message>
    <message>
        <source>Learn how to create with AI</source>
        <translation>Узнайте, как создавать музыку с ИИ</translation>
    </message>
    <message>
        <source>Best Practices</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <source>Tips for better results</source>
        <translation>Советы для лучшего результата</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Join the creator community</source>
        <translation>Присоединяйтесь к сообществу авторов</translation>
    </message>
    <message>
        <source>Edit submitted for review</source>
        <translation>Изменения отправлены на проверку</translation>
    </message>
    <message>
        <source>Release submitted for moderation!</source>
        <translation>Релиз отправлен на модерацию!</translation>
    </message>
</context>
<context>
    <name>AiStudioWizardScreen</name>
    <message>
        <source>Artist &amp; Type</source>
        <translation>Исполнитель и тип</translation>
    </message>
    <message>
        <source>Release info</source>
        <translation>О релизе</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Аудиофайл</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Release submitted for moderation!</source>
        <translation>Релиз отправлен на модерацию!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Sign in required</source>
        <translation>Требуется вход</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Submit for review</source>
        <translation>Отправить на проверку</translation>
    </message>
    <message>
        <source>Select Artist</source>
        <translation>Выберите исполнителя</translation>
    </message>
    <message>
        <source>You haven&apos;t created any artists yet</source>
        <translation>Вы ещё не создали ни одного исполнителя</translation>
    </message>
    <message>
        <source>Create Artist</source>
        <translation>Создать исполнителя</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Release Type</source>
        <translation>Тип релиза</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Сингл</translation>
    </message>
    <message>
        <source>One WAV track</source>
        <translation>Один трек в формате WAV</translation>
    </message>
    <message>
        <source>Album / EP</source>
        <translation>Альбом / EP</translation>
    </message>
    <message>
        <source>Multiple tracks</source>
        <translation>Несколько треков</translation>
    </message>
    <message>
        <source>Release as band</source>
        <translation>Выпустить от имени группы</translation>
    </message>
    <message>
        <source>No band (solo artist)</source>
        <translation>Без группы (сольно)</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Название альбома</translation>
    </message>
    <message>
        <source>Release title</source>
        <translation>Название релиза</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Дата релиза</translation>
    </message>
    <message>
        <source>Cover art</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Upload cover image (JPG/PNG)</source>
        <translation>Загрузите обложку (JPG/PNG)</translation>
    </message>
    <message>
        <source>Drop audio files here or click to browse</source>
        <translation>Перетащите аудиофайлы сюда или нажмите, чтобы выбрать</translation>
    </message>
    <message>
        <source>Upload WAV file (16-bit, 44.1kHz)</source>
        <translation>Загрузите файл WAV (16 бит, 44,1 кГц)</translation>
    </message>
    <message>
        <source>No audio files uploaded yet</source>
        <translation>Аудиофайлы ещё не загружены</translation>
    </message>
    <message>
        <source>ISRC code will be assigned automatically after approval</source>
        <translation>Код ISRC будет присвоен автоматически после одобрения</translation>
    </message>
    <message>
        <source>Music author</source>
        <translation>Автор музыки</translation>
    </message>
    <message>
        <source>Lyrics author</source>
        <translation>Автор текста</translation>
    </message>
    <message>
        <source>Explicit content</source>
        <translation>Откровенный контент</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
</context>
<context>
    <name>AlbumHero</name>
    <message>
        <source>ALBUM</source>
        <translation>АЛЬБОМ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Треки</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
</context>
<context>
    <name>AlbumScreen</name>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
</context>
<context>
    <name>AlbumSidebar</name>
    <message>
        <source>About the album</source>
        <translation>Об альбоме</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
</context>
<context>
    <name>AlbumTrackRow</name>
    <message>
        <source>Unknown artist</source>
        <translation>Неизвестный исполнитель</translation>
    </message>
</context>
<context>
    <name>AlbumTrackTable</name>
    <message>
        <source>No tracks available yet</source>
        <translation>Треков пока нет</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Your Library</source>
        <translation>Моя библиотека</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Релизы</translation>
    </message>
</context>
<context>
    <name>ArtistHero</name>
    <message>
        <source> monthly listeners</source>
        <translation> слушателей в месяц</translation>
    </message>
    <message>
        <source>Play popular tracks</source>
        <translation>Слушать популярные треки</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Вы подписаны</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Подписаться</translation>
    </message>
</context>
<context>
    <name>ArtistPage</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об исполнителе</translation>
    </message>
    <message>
        <source>in the world</source>
        <translation>в мире</translation>
    </message>
    <message>
        <source>Upcoming Releases</source>
        <translation>Предстоящие релизы</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Популярное</translation>
    </message>
    <message>
        <source>No albums available yet</source>
        <translation>Альбомов пока нет</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Об исполнителе </translation>
    </message>
</context>
<context>
    <name>ArtistScreen</name>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
</context>
<context>
    <name>ArtistsBrowseScreen</name>
    <message>
        <source>Top artists</source>
        <translation>Топ исполнителей</translation>
    </message>
    <message>
        <source>No artists yet</source>
        <translation>Исполнителей пока нет</translation>
    </message>
</context>
<context>
    <name>AuthForm</name>
    <message>
        <source>Email and password are required</source>
        <translation>Укажите эл. почту и пароль</translation>
    </message>
</context>
<context>
    <name>AuthScreen</name>
    <message>
        <source>Back to Home</source>
        <translation>На главную</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Join AI Music</source>
        <translation>Присоединяйтесь к миру ИИ-музыки</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>С возвращением</translation>
    </message>
    <message>
        <source>Create an account with email and password to sync likes, playlists, and listening history.</source>
        <translation>Создайте аккаунт с эл. почтой и паролем, чтобы синхронизировать лайки, плейлисты и историю прослушиваний.</translation>
    </message>
    <message>
        <source>Sign in with email and password to access your library and playlists.</source>
        <translation>Войдите по эл. почте и паролю, чтобы открыть библиотеку и плейлисты.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Display name (optional)</source>
        <translation>Отображаемое имя (необязательно)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>By registering, you agree to the </source>
        <translation>Регистрируясь, вы принимаете </translation>
    </message>
    <message>
        <source>By signing in, you agree to the </source>
        <translation>Входя в аккаунт, вы принимаете </translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политику конфиденциальности</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Have an account? Sign in</source>
        <translation>Уже есть аккаунт? Войти</translation>
    </message>
    <message>
        <source>New here? Create account</source>
        <translation>Впервые здесь? Создать аккаунт</translation>
    </message>
</context>
<context>
    <name>BandAlbumsSection</name>
    <message>
        <source>No albums yet</source>
        <translation>Альбомов пока нет</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
</context>
<context>
    <name>BandHero</name>
    <message>
        <source>BAND</source>
        <translation>ГРУППА</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О группе</translation>
    </message>
</context>
<context>
    <name>BandMainContent</name>
    <message>
        <source>Popular songs</source>
        <translation>Популярные треки</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Discography</source>
        <translation>Дискография</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О группе</translation>
    </message>
    <message>
        <source>No bio yet.</source>
        <translation>Биографии пока нет.</translation>
    </message>
</context>
<context>
    <name>BandScreen</name>
    <message>
        <source>Band</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>BandSidebar</name>
    <message>
        <source>Latest release</source>
        <translation>Последний релиз</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>No members listed</source>
        <translation>Участники не указаны</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О группе</translation>
    </message>
</context>
<context>
    <name>BandTabsRow</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Треки</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О группе</translation>
    </message>
</context>
<context>
    <name>BandTrackSection</name>
    <message>
        <source>No songs yet</source>
        <translation>Треков пока нет</translation>
    </message>
</context>
<context>
    <name>BillingPlanCard</name>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
</context>
<context>
    <name>BillingScreen</name>
    <message>
        <source>Subscription &amp; billing</source>
        <translation>Подписка и оплата</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Тарифы</translation>
    </message>
    <message>
        <source>Extra credits</source>
        <translation>Дополнительные кредиты</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>История платежей</translation>
    </message>
</context>
<context>
    <name>BrowseAlbumReleaseCard</name>
    <message>
        <source>Unknown artist</source>
        <translation>Неизвестный исполнитель</translation>
    </message>
</context>
<context>
    <name>BrowseHero</name>
    <message>
        <source>DISCOVER</source>
        <translation>ОТКРЫТИЯ</translation>
    </message>
    <message>
        <source>Find your next AI soundtrack</source>
        <translation>Найдите свой новый ИИ-саундтрек</translation>
    </message>
    <message>
        <source>Dive into genres, discover featured creators, and jump straight into the tracks shaping the platform right now.</source>
        <translation>Погружайтесь в жанры, открывайте рекомендуемых авторов и сразу слушайте треки, которые задают звучание платформы прямо сейчас.</translation>
    </message>
    <message>
        <source>Play trending</source>
        <translation>Слушать тренды</translation>
    </message>
    <message>
        <source>Featured artists</source>
        <translation>Рекомендуемые исполнители</translation>
    </message>
</context>
<context>
    <name>BrowseSectionHeader</name>
    <message>
        <source>View all</source>
        <translation>Показать все</translation>
    </message>
</context>
<context>
    <name>CatalogFormat</name>
    <message>
        <source>Unknown artist</source>
        <translation>Неизвестный исполнитель</translation>
    </message>
</context>
<context>
    <name>CreatePlaylistForm</name>
    <message>
        <source>Create playlist</source>
        <translation>Создать плейлист</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>My Playlist</source>
        <translation>Мой плейлист</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Описание (необязательно)</translation>
    </message>
    <message>
        <source>Add a description</source>
        <translation>Добавьте описание</translation>
    </message>
    <message>
        <source>Public playlist</source>
        <translation>Публичный плейлист</translation>
    </message>
    <message>
        <source>Anyone can search for and play this playlist</source>
        <translation>Любой сможет найти и послушать этот плейлист</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Title is required</source>
        <translation>Укажите название</translation>
    </message>
    <message>
        <source>Failed to create playlist: </source>
        <translation>Не удалось создать плейлист: </translation>
    </message>
</context>
<context>
    <name>CreatePlaylistModal</name>
    <message>
        <source>Please sign in to create playlists</source>
        <translation>Войдите, чтобы создавать плейлисты</translation>
    </message>
</context>
<context>
    <name>CreatePlaylistModalForPicker</name>
    <message>
        <source>Please sign in to create playlists</source>
        <translation>Войдите, чтобы создавать плейлисты</translation>
    </message>
</context>
<context>
    <name>CreateTypeChooser</name>
    <message>
        <source>Create new</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Track or release</source>
        <translation>Трек или релиз</translation>
    </message>
    <message>
        <source>Create a single or upload a multi-track release.</source>
        <translation>Создайте сингл или загрузите релиз из нескольких треков.</translation>
    </message>
    <message>
        <source>Artist profile</source>
        <translation>Профиль исполнителя</translation>
    </message>
    <message>
        <source>Set up a solo artist with avatar, cover, genre and bio.</source>
        <translation>Настройте сольного исполнителя: аватар, обложка, жанр и биография.</translation>
    </message>
    <message>
        <source>Band or group</source>
        <translation>Группа или коллектив</translation>
    </message>
    <message>
        <source>Create a band profile and add members before releasing.</source>
        <translation>Создайте профиль группы и добавьте участников перед релизом.</translation>
    </message>
</context>
<context>
    <name>CurrentPlanCard</name>
    <message>
        <source>Cancel auto-renewal</source>
        <translation>Отключить автопродление</translation>
    </message>
</context>
<context>
    <name>DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FollowedArtistsTab</name>
    <message>
        <source>Failed to load followed artists</source>
        <translation>Не удалось загрузить ваших исполнителей</translation>
    </message>
    <message>
        <source>No followed artists yet</source>
        <translation>Вы пока ни на кого не подписаны</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Отписаться</translation>
    </message>
</context>
<context>
    <name>GenreDetailScreen</name>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
</context>
<context>
    <name>GenreDetailView</name>
    <message>
        <source>This genre doesn&apos;t have any content yet.</source>
        <translation>В этом жанре пока ничего нет.</translation>
    </message>
    <message>
        <source>Top tracks</source>
        <translation>Топ треков</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Исполнители</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>GenreHeader</name>
    <message>
        <source>Play top tracks</source>
        <translation>Слушать топ треков</translation>
    </message>
</context>
<context>
    <name>GenresScreen</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Explore genres, featured artists, trending tracks and recent releases.</source>
        <translation>Жанры, рекомендуемые исполнители, треки в тренде и новые релизы.</translation>
    </message>
    <message>
        <source>Browse by genre</source>
        <translation>По жанрам</translation>
    </message>
    <message>
        <source>No genres available yet</source>
        <translation>Жанров пока нет</translation>
    </message>
    <message>
        <source>Failed to load genres</source>
        <translation>Не удалось загрузить жанры</translation>
    </message>
    <message>
        <source>Featured artists</source>
        <translation>Рекомендуемые исполнители</translation>
    </message>
    <message>
        <source>No artists yet</source>
        <translation>Исполнителей пока нет</translation>
    </message>
    <message>
        <source>Failed to load artists</source>
        <translation>Не удалось загрузить исполнителей</translation>
    </message>
    <message>
        <source>Trending now</source>
        <translation>Сейчас в тренде</translation>
    </message>
    <message>
        <source>No trending tracks yet</source>
        <translation>Треков в тренде пока нет</translation>
    </message>
    <message>
        <source>Failed to load trending tracks</source>
        <translation>Не удалось загрузить треки в тренде</translation>
    </message>
    <message>
        <source>Recently released</source>
        <translation>Новые релизы</translation>
    </message>
    <message>
        <source>No recent albums yet</source>
        <translation>Новых альбомов пока нет</translation>
    </message>
    <message>
        <source>Failed to load releases</source>
        <translation>Не удалось загрузить релизы</translation>
    </message>
</context>
<context>
    <name>GuestLibraryView</name>
    <message>
        <source>Log in to see your playlists and liked songs</source>
        <translation>Войдите, чтобы видеть свои плейлисты и любимые треки</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>HistoryNavControls</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Unable to load trending tracks</source>
        <translation>Не удалось загрузить треки в тренде</translation>
    </message>
</context>
<context>
    <name>LegalScreen</name>
    <message>
        <source>Legal &amp; About</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>OrvaneAI Music</source>
        <translation>OrvaneAI Music</translation>
    </message>
</context>
<context>
    <name>LibraryErrorState</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>LibraryFormat</name>
    <message>
        <source>Liked </source>
        <translation>В любимых с </translation>
    </message>
    <message>
        <source>Played </source>
        <translation>Прослушано </translation>
    </message>
    <message>
        <source> tracks • </source>
        <translation> треков • </translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your Library</source>
        <translation>Моя библиотека</translation>
    </message>
    <message>
        <source>Liked Songs</source>
        <translation>Любимые треки</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Исполнители</translation>
    </message>
</context>
<context>
    <name>LikedSongsTab</name>
    <message>
        <source>Failed to load liked songs</source>
        <translation>Не удалось загрузить любимые треки</translation>
    </message>
    <message>
        <source>No liked songs yet</source>
        <translation>Любимых треков пока нет</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>Слушать все</translation>
    </message>
    <message>
        <source>Remove from liked</source>
        <translation>Удалить из любимых</translation>
    </message>
</context>
<context>
    <name>LocaleSelector</name>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Orvane AI</source>
        <translation>Orvane AI</translation>
    </message>
</context>
<context>
    <name>NotFoundPage</name>
    <message>
        <source>Page not found</source>
        <translation>Страница не найдена</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>На главную</translation>
    </message>
</context>
<context>
    <name>PaymentHistoryList</name>
    <message>
        <source>No payments yet.</source>
        <translation>Платежей пока нет.</translation>
    </message>
</context>
<context>
    <name>PlaylistHeader</name>
    <message>
        <source>Curated by </source>
        <translation>Автор: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>PlaylistPicker</name>
    <message>
        <source>Failed to add track: </source>
        <translation>Не удалось добавить трек: </translation>
    </message>
</context>
<context>
    <name>PlaylistPickerItem</name>
    <message>
        <source>Add to playlist</source>
        <translation>Добавить в плейлист</translation>
    </message>
</context>
<context>
    <name>PlaylistPickerModal</name>
    <message>
        <source>Please sign in to add tracks to playlists</source>
        <translation>Войдите, чтобы добавлять треки в плейлисты</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Добавить в плейлист</translation>
    </message>
    <message>
        <source>Search playlists...</source>
        <translation>Поиск плейлистов...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Failed to load playlists</source>
        <translation>Не удалось загрузить плейлисты</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>No playlists found</source>
        <translation>Плейлисты не найдены</translation>
    </message>
    <message>
        <source>No playlists yet</source>
        <translation>Плейлистов пока нет</translation>
    </message>
    <message>
        <source>Create your first playlist</source>
        <translation>Создайте свой первый плейлист</translation>
    </message>
</context>
<context>
    <name>PlaylistScreen</name>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>Слушать все</translation>
    </message>
    <message>
        <source>This playlist is empty</source>
        <translation>Этот плейлист пуст</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>Удалить из плейлиста</translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRemover</name>
    <message>
        <source>Failed to remove track: </source>
        <translation>Не удалось удалить трек: </translation>
    </message>
    <message>
        <source>Track removed from playlist</source>
        <translation>Трек удалён из плейлиста</translation>
    </message>
</context>
<context>
    <name>PlaylistsBrowseScreen</name>
    <message>
        <source>Top playlists</source>
        <translation>Топ плейлистов</translation>
    </message>
    <message>
        <source>No playlists yet</source>
        <translation>Плейлистов пока нет</translation>
    </message>
</context>
<context>
    <name>PlaylistsTab</name>
    <message>
        <source>Failed to load playlists</source>
        <translation>Не удалось загрузить плейлисты</translation>
    </message>
    <message>
        <source>No playlists saved yet</source>
        <translation>Сохранённых плейлистов пока нет</translation>
    </message>
    <message>
        <source>Create playlist</source>
        <translation>Создать плейлист</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Удалить из библиотеки</translation>
    </message>
</context>
<context>
    <name>ProcessingBadge</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>RecentScreen</name>
    <message>
        <source>Sign in to browse your listening history</source>
        <translation>Войдите, чтобы посмотреть историю прослушиваний</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Недавно прослушанные</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>Слушать все</translation>
    </message>
    <message>
        <source>Failed to load recent plays</source>
        <translation>Не удалось загрузить историю прослушиваний</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>No listening history yet</source>
        <translation>История прослушиваний пока пуста</translation>
    </message>
</context>
<context>
    <name>ReleaseDatePicker</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ResubmitDialog</name>
    <message>
        <source>Edit &amp; Resubmit</source>
        <translation>Изменить и отправить снова</translation>
    </message>
    <message>
        <source>Rejection reason</source>
        <translation>Причина отклонения</translation>
    </message>
    <message>
        <source>Release title</source>
        <translation>Название релиза</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Explicit content</source>
        <translation>Откровенный контент</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Cover art</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Replace audio</source>
        <translation>Заменить аудио</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Resubmit</source>
        <translation>Отправить снова</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Expand sidebar</source>
        <translation>Развернуть боковую панель</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Свернуть боковую панель</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>SidebarBrandMark</name>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>SignInPrompt</name>
    <message>
        <source>Sign in to sync your AI music experience.</source>
        <translation>Войдите, чтобы синхронизировать свою ИИ-музыку.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>SignInRequiredView</name>
    <message>
        <source>Sign in required</source>
        <translation>Требуется вход</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Approved</source>
        <translation>Одобрено</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
</context>
<context>
    <name>Studio</name>
    <message>
        <source>Network failure</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Choose an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Choose WAV audio</source>
        <translation>Выберите аудиофайл WAV</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>COMING SOON</source>
        <translation>СКОРО</translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Added to playlist</source>
        <translation>Добавлено в плейлист</translation>
    </message>
</context>
<context>
    <name>TrackScreen</name>
    <message>
        <source>Track</source>
        <translation>Трек</translation>
    </message>
</context>
<context>
    <name>TrackTabs</name>
    <message>
        <source>Lyrics</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>More like this</source>
        <translation>Похожие</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Текста нет</translation>
    </message>
    <message>
        <source>No credits</source>
        <translation>Нет данных об авторах</translation>
    </message>
    <message>
        <source>No recommendations</source>
        <translation>Нет рекомендаций</translation>
    </message>
</context>
<context>
    <name>TrendingScreen</name>
    <message>
        <source>Trending songs</source>
        <translation>Треки в тренде</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>Слушать все</translation>
    </message>
    <message>
        <source>No trending tracks yet</source>
        <translation>Треков в тренде пока нет</translation>
    </message>
</context>
<context>
    <name>UpcomingReleasePanel</name>
    <message>
        <source>Upcoming release</source>
        <translation>Предстоящий релиз</translation>
    </message>
    <message>
        <source>This track will unlock on its release date.</source>
        <translation>Трек станет доступен в день релиза.</translation>
    </message>
</context>
<context>
    <name>UserProfileCard</name>
    <message>
        <source>Profile menu</source>
        <translation>Меню профиля</translation>
    </message>
</context>
<context>
    <name>orvane::AccountView</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Unknown email</source>
        <translation>Почта не указана</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Вход не выполнен</translation>
    </message>
</context>
<context>
    <name>orvane::AlbumRules</name>
    <message>
        <source>0 min</source>
        <translation>0 мин</translation>
    </message>
    <message>
        <source> min </source>
        <translation> мин </translation>
    </message>
    <message>
        <source> sec</source>
        <translation> сек</translation>
    </message>
    <message>
        <source> hr </source>
        <translation> ч </translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Дата неизвестна</translation>
    </message>
    <message>
        <source> songs</source>
        <translation> треков</translation>
    </message>
    <message>
        <source> is a focused release from </source>
        <translation> — цельный релиз исполнителя </translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Дата релиза</translation>
    </message>
    <message>
        <source>Primary artist</source>
        <translation>Основной исполнитель</translation>
    </message>
    <message>
        <source>Added </source>
        <translation>Добавлено </translation>
    </message>
    <message>
        <source> tracks to playlist</source>
        <translation> треков в плейлист</translation>
    </message>
</context>
<context>
    <name>orvane::ArtistCreateForm</name>
    <message>
        <source>Avatar must be at least </source>
        <translation>Аватар должен быть не меньше </translation>
    </message>
    <message>
        <source>Cover must be at least </source>
        <translation>Баннер должен быть не меньше </translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательное поле</translation>
    </message>
</context>
<context>
    <name>orvane::ArtistRules</name>
    <message>
        <source>AI Artist</source>
        <translation>ИИ-исполнитель</translation>
    </message>
    <message>
        <source> keeps pushing genre boundaries with </source>
        <translation> продолжает раздвигать границы жанров, опираясь на </translation>
    </message>
    <message>
        <source>eclectic inspirations</source>
        <translation>самые разные влияния</translation>
    </message>
    <message>
        <source>. Stay tuned for more drops soon.</source>
        <translation>. Следите за новыми релизами.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Родом из</translation>
    </message>
    <message>
        <source>Active years</source>
        <translation>Годы активности</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Лейбл</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Fanbase</source>
        <translation>Фанбаза</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Followers</source>
        <translation>Подписчики</translation>
    </message>
    <message>
        <source>Monthly listeners</source>
        <translation>Слушателей в месяц</translation>
    </message>
    <message>
        <source>Top city</source>
        <translation>Главный город</translation>
    </message>
</context>
<context>
    <name>orvane::BandCreateForm</name>
    <message>
        <source>Photo must be at least </source>
        <translation>Фото должно быть не меньше </translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательное поле</translation>
    </message>
</context>
<context>
    <name>orvane::BandRules</name>
    <message>
        <source>Since </source>
        <translation>С </translation>
    </message>
    <message>
        <source>Monthly listeners</source>
        <translation>Слушателей в месяц</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Прослушивания</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Треки</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Unknown band</source>
        <translation>Неизвестная группа</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Родом из</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Годы активности</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Лейбл</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Formed</source>
        <translation>Год основания</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Участник</translation>
    </message>
</context>
<context>
    <name>orvane::BillingController</name>
    <message>
        <source>Failed to open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
</context>
<context>
    <name>orvane::BillingView</name>
    <message>
        <source>Current plan: %1</source>
        <translation>Текущий тариф: %1</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>Кредитов: %1</translation>
    </message>
    <message>
        <source>Access until %1 · auto-renew off</source>
        <translation>Доступ до %1 · автопродление отключено</translation>
    </message>
    <message>
        <source>Renews on %1</source>
        <translation>Продление %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Статус: %1</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Бесплатно</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/мес</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Free forever</source>
        <translation>Бесплатно навсегда</translation>
    </message>
    <message>
        <source>Opening…</source>
        <translation>Открытие…</translation>
    </message>
    <message>
        <source>Get %1</source>
        <translation>Оформить %1</translation>
    </message>
    <message>
        <source>%1 + %2 bonus = %3 credits</source>
        <translation>Кредиты: %1 + бонус %2 = %3</translation>
    </message>
    <message>
        <source>Buy credits</source>
        <translation>Купить кредиты</translation>
    </message>
    <message>
        <source>Subscription: %1</source>
        <translation>Подписка: %1</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Кредиты: %1</translation>
    </message>
    <message>
        <source> · test</source>
        <translation> · тест</translation>
    </message>
</context>
<context>
    <name>orvane::EntityEditForm</name>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
</context>
<context>
    <name>orvane::GenreRules</name>
    <message>
        <source>No tracks yet</source>
        <translation>Треков пока нет</translation>
    </message>
    <message>
        <source> curated tracks</source>
        <translation> треков в подборке</translation>
    </message>
</context>
<context>
    <name>orvane::LegalLinks</name>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>View our terms of service</source>
        <translation>Ознакомьтесь с условиями использования</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>How we handle your data</source>
        <translation>Как мы обрабатываем ваши данные</translation>
    </message>
    <message>
        <source>Distribution Agreement</source>
        <translation>Договор о дистрибуции</translation>
    </message>
    <message>
        <source>Content distribution terms</source>
        <translation>Условия распространения контента</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
</context>
<context>
    <name>orvane::ReleaseWizard</name>
    <message>
        <source>Image must be at least </source>
        <translation>Изображение должно быть не меньше </translation>
    </message>
</context>
<context>
    <name>orvane::ResubmitForm</name>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Image must be at least </source>
        <translation>Изображение должно быть не меньше </translation>
    </message>
</context>
<context>
    <name>orvane::StudioDashboard</name>
    <message>
        <source>Published</source>
        <translation>Опубликовано</translation>
    </message>
</context>
<context>
    <name>orvane::TrayController</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Quit Orvane Music</source>
        <translation>Выйти из Orvane Music</translation>
    </message>
</context>
</TS>
