import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "Download": makes a collection (Liked Songs, a playlist, an album) available offline. It can
// be switched on while the plan includes downloads and off at any time; otherwise it is
// disabled, says why and offers the Subscription page. While the collection downloads it shows
// the progress, once it is complete a mark.
ColumnLayout {
    id: root
    objectName: "downloadSwitch"

    property string kind: "playlist"
    property string collectionId
    property string title
    property string imageUrl
    readonly property bool downloaded: download.downloaded
    readonly property alias collection: download

    spacing: 4

    CollectionDownload {
        id: download
        manager: AppScope.downloads
        kind: root.kind
        collectionId: root.collectionId
    }

    Component.onCompleted: {
        const downloads = AppScope.downloads
        if (!downloads)
            return
        downloads.ensurePlanKnown()
        // The page shows the collection as it is now: the download follows it.
        if (download.downloaded)
            downloads.refreshCollection(root.kind, root.collectionId)
    }

    RowLayout {
        spacing: 6

        WidgetIcon {
            objectName: "downloadStateIcon"
            name: download.complete ? "download_done"
                  : download.failedCount > 0 && !download.downloading ? "download_error"
                  : "download"
            size: 20
            color: download.complete ? AppTheme.primary
                   : toggle.enabled ? AppTheme.onSurface : Qt.rgba(1, 1, 1, 0.38)
            Accessible.ignored: true
        }
        Text {
            textFormat: Text.PlainText
            text: "Download"
            color: toggle.enabled ? AppTheme.onSurface : Qt.rgba(1, 1, 1, 0.38)
            font.pixelSize: 14
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        Switch {
            id: toggle
            objectName: "downloadToggle"
            checked: download.downloaded
            enabled: download.canToggle
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.CheckBox
            Accessible.name: "Download " + root.title
            Accessible.description: download.statusText !== "" ? download.statusText
                                                               : download.blockedReason
            Accessible.checkable: true
            Accessible.checked: checked
            onToggled: {
                download.setDownloaded(checked, root.title, root.imageUrl)
                // The manager decides: the switch shows what it did.
                checked = Qt.binding(() => download.downloaded)
            }
            Keys.onReturnPressed: { toggle.toggle(); toggle.toggled() }
            Keys.onEnterPressed: { toggle.toggle(); toggle.toggled() }
        }
    }

    ProgressBar {
        objectName: "downloadProgress"
        Layout.preferredWidth: 180
        visible: download.downloading
        from: 0
        to: 1
        value: download.progress
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Download progress of " + root.title
    }
    Text {
        objectName: "downloadStatus"
        textFormat: Text.PlainText
        Layout.maximumWidth: 320
        visible: text !== ""
        text: download.statusText !== "" ? download.statusText : download.blockedReason
        color: AppTheme.textSecondary
        font.pixelSize: 12
        wrapMode: Text.WordWrap
    }
    AbstractButton {
        id: plans
        objectName: "downloadPlansLink"
        visible: download.planBlocks
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Link
        Accessible.name: "See plans with downloads"
        onClicked: AppScope.router.go("/billing")
        Keys.onReturnPressed: plans.clicked()
        Keys.onEnterPressed: plans.clicked()
        contentItem: Text {
            textFormat: Text.PlainText
            text: "See plans with downloads"
            color: AppTheme.primary
            font.pixelSize: 13
            font.weight: Font.DemiBold
            font.underline: plans.hovered || plans.activeFocus
        }
        background: Item {}
    }
}
