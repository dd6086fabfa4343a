<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AiArtistCreateScreen</name>
    <message>
        <source>Create Artist</source>
        <translation>Создать артиста</translation>
    </message>
    <message>
        <source>Artist created and sent for moderation</source>
        <translation>Артист создан и отправлен на модерацию</translation>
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
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Optional — displayed on artist profile page</source>
        <translation>Необязательно — отображается на странице артиста</translation>
    </message>
    <message>
        <source>Upload cover banner</source>
        <translation>Загрузить обложку</translation>
    </message>
    <message>
        <source>Artist name</source>
        <translation>Имя артиста</translation>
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
        <translation>Создание группы</translation>
    </message>
    <message>
        <source>Band created successfully</source>
        <translation>Группа создана</translation>
    </message>
    <message>
        <source>Set up a band profile and add members</source>
        <translation>Создайте профиль группы и добавьте участников</translation>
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
        <translation>Активны с (год)</translation>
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
        <translation>Добавьте созданных вами артистов в группу</translation>
    </message>
    <message>
        <source>Create artists first to add them to the band</source>
        <translation>Сначала создайте артистов, чтобы добавить их в группу</translation>
    </message>
    <message>
        <source>Select artist</source>
        <translation>Выберите артиста</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>e.g. Vocals, Guitar</source>
        <translation>напр. Вокал, Гитара</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>Добавить участника</translation>
    </message>
    <message>
        <source>Creating band...</source>
        <translation>Создаём группу...</translation>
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
        <translation>Необходима авторизация</translation>
    </message>
    <message>
        <source>Sign in to access Launchpad and manage your releases</source>
        <translation>Войдите, чтобы получить доступ к Launchpad и управлять релизами</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Create Artist</source>
        <translation>Создать артиста</translation>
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
        <source>Pending</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Одобрен</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>You haven&apos;t created any bands yet</source>
        <translation>У вас пока нет групп</translation>
    </message>
    <message>
        <source>You haven&apos;t created any artists yet</source>
        <translation>У вас пока нет артистов</translation>
    </message>
    <message>
        <source>Create a band to release music as a group</source>
        <translation>Создайте группу, чтобы выпускать музыку коллективом</translation>
    </message>
    <message>
        <source>Create your first artist to start uploading music</source>
        <translation>Создайте первого артиста, чтобы начать загружать музыку</translation>
    </message>
    <message>
        <source>No releases yet</source>
        <translation>Пока нет релизов</translation>
    </message>
    <message>
        <source>Create a release using the wizard</source>
        <translation>Создайте релиз с помощью мастера</translation>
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
        <translation>Артист и тип</translation>
    </message>
    <message>
        <source>Release info</source>
        <translation>Информация</translation>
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
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Release submitted for moderation!</source>
        <translation>Релиз отправлен на модерацию!</translation>
    </message>
    <message>
        <source>Sign in required</source>
        <translation>Необходима авторизация</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Submit for review</source>
        <translation>Отправить на проверку</translation>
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
        <translation>Библиотека</translation>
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
    <name>HomeScreen</name>
    <message>
        <source>Unable to load trending tracks</source>
        <translation>Не удалось загрузить тренды</translation>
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
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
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
    <name>ProcessingBadge</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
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
        <translation>Редактировать и переотправить</translation>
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
        <translation>Ненормативный контент</translation>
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
        <source>Resubmit</source>
        <translation>Переотправить</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Expand sidebar</source>
        <translation>Развернуть панель</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Свернуть панель</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
</context>
<context>
    <name>SidebarBrandMark</name>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
</context>
<context>
    <name>SignInPrompt</name>
    <message>
        <source>Sign in to sync your AI music experience.</source>
        <translation>Войдите, чтобы синхронизировать ваш AI-опыт.</translation>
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
        <translation>Музыка</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Approved</source>
        <translation>Одобрен</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
</context>
<context>
    <name>TrackHorizontalCard</name>
    <message>
        <source>Unknown artist</source>
        <translation>Неизвестный артист</translation>
    </message>
</context>
<context>
    <name>UploadProgress</name>
    <message>
        <source>Upload progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Отменить загрузку</translation>
    </message>
</context>
<context>
    <name>WizardArtistStep</name>
    <message>
        <source>Select Artist</source>
        <translation>Выберите артиста</translation>
    </message>
    <message>
        <source>You haven&apos;t created any artists yet</source>
        <translation>У вас пока нет артистов</translation>
    </message>
    <message>
        <source>Create Artist</source>
        <translation>Создать артиста</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонён</translation>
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
        <translation>Один WAV трек</translation>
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
        <translation>Релиз от группы</translation>
    </message>
    <message>
        <source>No band (solo artist)</source>
        <translation>Без группы (сольный артист)</translation>
    </message>
</context>
<context>
    <name>WizardAudioStep</name>
    <message>
        <source>Audio file</source>
        <translation>Аудиофайл</translation>
    </message>
    <message>
        <source>Drop audio files here or click to browse</source>
        <translation>Перетащите аудиофайлы сюда или нажмите для выбора</translation>
    </message>
    <message>
        <source>Upload WAV file (16-bit, 44.1kHz)</source>
        <translation>Загрузите WAV файл (16-bit, 44.1kHz)</translation>
    </message>
    <message>
        <source>No audio files uploaded yet</source>
        <translation>Аудиофайлы ещё не загружены</translation>
    </message>
    <message>
        <source>ISRC code will be assigned automatically after approval</source>
        <translation>ISRC код будет присвоен автоматически после одобрения</translation>
    </message>
</context>
<context>
    <name>WizardCreditsStep</name>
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
        <translation>Ненормативный контент</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
</context>
<context>
    <name>WizardInfoStep</name>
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
</context>
<context>
    <name>WizardReviewStep</name>
    <message>
        <source>Review</source>
        <translation>Обзор</translation>
    </message>
</context>
</TS>
