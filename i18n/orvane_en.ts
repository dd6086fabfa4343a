<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountScreen</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage your account and creator workspace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Music Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open AI Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create artists, bands and releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal &amp; About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open policies and product information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End current desktop session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiArtistCreateScreen</name>
    <message>
        <source>Create Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist created and sent for moderation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional — displayed on artist profile page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cover banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiBandCreateScreen</name>
    <message>
        <source>Create Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band created successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a band profile and add members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active since (year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your artists to this band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create artists first to add them to the band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Vocals, Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating band...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create band</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiStudioScreen</name>
    <message>
        <source>Sign in required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to access Launchpad and manage your releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create, collaborate and release AI music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial &amp; Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn your ideas into AI music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe your sound, choose a style, and let AI bring it to life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Song Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate songs from text or idea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Voice &amp; Vocals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create unique AI vocals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Instrumental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate custom instrumentals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reimagine any song with AI voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t created any bands yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t created any artists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a band to release music as a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your first artist to start uploading music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No releases yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a release using the wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studio overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Music Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn how to create with AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Practices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips for better results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the creator community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit submitted for review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release submitted for moderation!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiStudioWizardScreen</name>
    <message>
        <source>Artist &amp; Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release submitted for moderation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit for review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t created any artists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One WAV track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album / EP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release as band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No band (solo artist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cover image (JPG/PNG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop audio files here or click to browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload WAV file (16-bit, 44.1kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio files uploaded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISRC code will be assigned automatically after approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicit content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumHero</name>
    <message>
        <source>ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumScreen</name>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumSidebar</name>
    <message>
        <source>About the album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumTrackRow</name>
    <message>
        <source>Unknown artist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumTrackTable</name>
    <message>
        <source>No tracks available yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistHero</name>
    <message>
        <source> monthly listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play popular tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistPage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming Releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No albums available yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistScreen</name>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistsBrowseScreen</name>
    <message>
        <source>Top artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No artists yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthForm</name>
    <message>
        <source>Email and password are required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthScreen</name>
    <message>
        <source>Back to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join AI Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an account with email and password to sync likes, playlists, and listening history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with email and password to access your library and playlists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By registering, you agree to the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By signing in, you agree to the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have an account? Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New here? Create account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandAlbumsSection</name>
    <message>
        <source>No albums yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandHero</name>
    <message>
        <source>BAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandMainContent</name>
    <message>
        <source>Popular songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bio yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandScreen</name>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandSidebar</name>
    <message>
        <source>Latest release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No members listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandTabsRow</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandTrackSection</name>
    <message>
        <source>No songs yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillingPlanCard</name>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillingScreen</name>
    <message>
        <source>Subscription &amp; billing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowseAlbumReleaseCard</name>
    <message>
        <source>Unknown artist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowseHero</name>
    <message>
        <source>DISCOVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find your next AI soundtrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive into genres, discover featured creators, and jump straight into the tracks shaping the platform right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play trending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featured artists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowseSectionHeader</name>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogFormat</name>
    <message>
        <source>Unknown artist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreatePlaylistForm</name>
    <message>
        <source>Create playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone can search for and play this playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create playlist: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreatePlaylistModal</name>
    <message>
        <source>Please sign in to create playlists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreatePlaylistModalForPicker</name>
    <message>
        <source>Please sign in to create playlists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateTypeChooser</name>
    <message>
        <source>Create new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track or release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a single or upload a multi-track release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a solo artist with avatar, cover, genre and bio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band or group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a band profile and add members before releasing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentPlanCard</name>
    <message>
        <source>Cancel auto-renewal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogHeader</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowedArtistsTab</name>
    <message>
        <source>Failed to load followed artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No followed artists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenreDetailScreen</name>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenreDetailView</name>
    <message>
        <source>This genre doesn&apos;t have any content yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenreHeader</name>
    <message>
        <source>Play top tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenresScreen</name>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore genres, featured artists, trending tracks and recent releases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse by genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No genres available yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load genres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featured artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No artists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trending now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trending tracks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load trending tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent albums yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load releases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuestLibraryView</name>
    <message>
        <source>Log in to see your playlists and liked songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryNavControls</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Unable to load trending tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegalScreen</name>
    <message>
        <source>Legal &amp; About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvaneAI Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryErrorState</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryFormat</name>
    <message>
        <source>Liked </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tracks • </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liked Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LikedSongsTab</name>
    <message>
        <source>Failed to load liked songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No liked songs yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from liked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocaleSelector</name>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Orvane AI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotFoundPage</name>
    <message>
        <source>Page not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentHistoryList</name>
    <message>
        <source>No payments yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistHeader</name>
    <message>
        <source>Curated by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistPicker</name>
    <message>
        <source>Failed to add track: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistPickerItem</name>
    <message>
        <source>Add to playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistPickerModal</name>
    <message>
        <source>Please sign in to add tracks to playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search playlists...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your first playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistScreen</name>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRemover</name>
    <message>
        <source>Failed to remove track: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track removed from playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistsBrowseScreen</name>
    <message>
        <source>Top playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistsTab</name>
    <message>
        <source>Failed to load playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessingBadge</name>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentScreen</name>
    <message>
        <source>Sign in to browse your listening history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load recent plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No listening history yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseDatePicker</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResubmitDialog</name>
    <message>
        <source>Edit &amp; Resubmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicit content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resubmit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Expand sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarBrandMark</name>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignInPrompt</name>
    <message>
        <source>Sign in to sync your AI music experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignInRequiredView</name>
    <message>
        <source>Sign in required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Studio</name>
    <message>
        <source>Network failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose WAV audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>COMING SOON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Added to playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackScreen</name>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackTabs</name>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More like this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recommendations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendingScreen</name>
    <message>
        <source>Trending songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trending tracks yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpcomingReleasePanel</name>
    <message>
        <source>Upcoming release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This track will unlock on its release date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserProfileCard</name>
    <message>
        <source>Profile menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::AccountView</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::AlbumRules</name>
    <message>
        <source>0 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hr </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is a focused release from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tracks to playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::ArtistCreateForm</name>
    <message>
        <source>Avatar must be at least </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover must be at least </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::ArtistRules</name>
    <message>
        <source>AI Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> keeps pushing genre boundaries with </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eclectic inspirations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Stay tuned for more drops soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fanbase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top city</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::BandCreateForm</name>
    <message>
        <source>Photo must be at least </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::BandRules</name>
    <message>
        <source>Since </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::BillingController</name>
    <message>
        <source>Failed to open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::BillingView</name>
    <message>
        <source>Current plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access until %1 · auto-renew off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renews on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2 bonus = %3 credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::EntityEditForm</name>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::GenreRules</name>
    <message>
        <source>No tracks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> curated tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::LegalLinks</name>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View our terms of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How we handle your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content distribution terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::ReleaseWizard</name>
    <message>
        <source>Image must be at least </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::ResubmitForm</name>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image must be at least </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::StudioDashboard</name>
    <message>
        <source>Published</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TrayController</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Orvane Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
