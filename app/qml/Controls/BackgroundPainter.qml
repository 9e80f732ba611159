import QtQuick
import "../Theme"

// The page background: a top-to-bottom gradient over the whole area.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
}
