import QtQuick
import QtQuick.Layouts
import Orvane

// One section of the browse page: its header, then the query's content, the default loading
// view, or a placeholder box for an empty list or a failure.
ColumnLayout {
    id: section

    property string title
    property var query
    property int count: 0
    property string emptyText
    property string errorText
    property Component content

    signal viewAll()

    spacing: 12

    BrowseSectionHeader {
        Layout.fillWidth: true
        title: section.title
        onViewAll: section.viewAll()
    }
    Loader {
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: section.query.loading && !section.query.hasValue ? loadingView
                       : section.query.hasError ? failedView
                       : section.count === 0 ? emptyView
                       : section.content
    }

    Component { id: loadingView; DefaultLoading {} }
    Component { id: failedView; BrowseEmptyState { text: section.errorText } }
    Component { id: emptyView; BrowseEmptyState { text: section.emptyText } }
}
