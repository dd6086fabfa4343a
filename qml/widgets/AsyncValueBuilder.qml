import QtQuick
import QtQuick.Controls
import Orvane

// Shows one of three views for a query: the content once it has a value, the loading view
// while it loads, the error view when it failed. A reload caused by a changed parameter shows
// the loading view; a reload asked for through refresh() (here or on the query, as a retry
// button does) keeps the previous content or error until the new answer arrives, with a small
// busy indicator over it.
Item {
    id: builder

    // A query (loading, hasError, error, hasValue, value).
    property var query: null
    // Its root may declare `property var value` to receive the query's value.
    property Component content: null
    // Optional; default: a box 200 high with a centred progress indicator.
    property Component loading: null
    // Optional; its root may declare `property string error` for the error's text. Default:
    // the error's text centred in red in a box 200 high.
    property Component error: null

    readonly property bool refreshing: query !== null && query.loading
                                       && (query.refreshing === true || _refreshRequested)
    // The error on screen: the query's, or while refreshing, the one being retried.
    readonly property string errorText: !query ? ""
                                       : query.hasError ? query.error
                                       : refreshing && query.previousError ? query.previousError
                                       : ""
    readonly property string state_: {
        if (!query)
            return "loading"
        if (query.loading && !refreshing)
            return "loading"
        if (errorText !== "" || query.hasError)
            return "error"
        if (query.hasValue)
            return "data"
        return "loading"
    }
    readonly property Item item: loader.item

    property bool _refreshRequested: false

    // Fetches again, keeping what is on screen until the answer arrives.
    function refresh() {
        if (!query)
            return
        _refreshRequested = true
        query.refresh()
    }

    Connections {
        target: builder.query
        function onChanged() {
            if (builder.query && !builder.query.loading)
                builder._refreshRequested = false
        }
    }

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Component {
        id: defaultLoading
        DefaultLoading {}
    }
    Component {
        id: defaultError
        DefaultError {}
    }

    Loader {
        id: loader
        width: builder.width
        height: item && builder.height > 0 ? builder.height : (item ? item.implicitHeight : 0)
        sourceComponent: builder.state_ === "data" ? builder.content
                       : builder.state_ === "error" ? (builder.error ? builder.error : defaultError)
                       : (builder.loading ? builder.loading : defaultLoading)

        // The loaded view gets the value (content) or the error text (error view) through its
        // own `value` or `error` property when it declares one.
        onLoaded: {
            if (builder.state_ === "data" && ("value" in item))
                item.value = Qt.binding(() => builder.query ? builder.query.value : undefined)
            else if (builder.state_ === "error" && ("error" in item))
                item.error = Qt.binding(() => builder.errorText)
        }
    }

    BusyIndicator {
        objectName: "refreshIndicator"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 28
        height: 28
        visible: builder.refreshing && builder.state_ !== "loading"
        running: visible
        Accessible.name: "Loading"
    }
}
