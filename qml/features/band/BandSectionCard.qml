import QtQuick
import Orvane

// A rounded section card of the band page.
CatalogCard {
    radius: 18
}
