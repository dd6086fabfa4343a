<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>Sign in required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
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
    <name>HomeScreen</name>
    <message>
        <source>Unable to load trending tracks</source>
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
    <message>
        <source>Language: %1</source>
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
    <name>ProcessingBadge</name>
    <message>
        <source>Processing</source>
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
    <message>
        <source>Navigation</source>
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
    <name>TrackHorizontalCard</name>
    <message>
        <source>Unknown artist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadProgress</name>
    <message>
        <source>Upload progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardArtistStep</name>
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
</context>
<context>
    <name>WizardAudioStep</name>
    <message>
        <source>Audio file</source>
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
</context>
<context>
    <name>WizardCreditsStep</name>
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
    <name>WizardInfoStep</name>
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
</context>
<context>
    <name>WizardReviewStep</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
