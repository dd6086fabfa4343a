import QtQuick
import Orvane

// Shows the router's current page while `active`: a new location builds a new page that
// fades in over the old one, which fades out. The same location keeps its page.
Item {
    id: host

    property AppRouter router: null
    property bool active: true
    property Item currentFrame: null
    readonly property Item currentPage: currentFrame ? currentFrame.page : null

    // One component per page shown so far, held for the window's life: once a page is left
    // the engine would otherwise drop its compiled types when its type cache grows, and load
    // them all again on the next visit (slower, and a heap that never settles).
    property var keptPages: ({})

    clip: true

    function refresh() {
        if (!router)
            return
        if (!active) {
            if (currentFrame)
                currentFrame.leave()
            currentFrame = null
            return
        }
        if (currentFrame && currentFrame.pageKey === router.pageKey)
            return
        const previous = currentFrame
        currentFrame = frameComponent.createObject(host, {
            pageKey: router.pageKey,
            pageUrl: router.pageUrl,
            pageProperties: router.pageProperties
        })
        if (previous)
            previous.leave()
        const url = router.pageUrl.toString()
        if (url !== "" && !keptPages[url])
            keptPages[url] = Qt.createComponent(url)
    }

    Component {
        id: frameComponent
        PageFrame {
            width: host.width
            height: host.height
        }
    }

    Connections {
        target: host.router
        function onLocationChanged() { host.refresh() }
    }

    onActiveChanged: refresh()
    Component.onCompleted: refresh()
}
