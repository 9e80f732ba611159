import QtQuick
import "../../Theme"

// Sizes of the phone-style onboarding and PIN screens.
QtObject {
    readonly property int side: Theme.gapM
    readonly property int buttonHeight: Theme.bigButtonHeight
    readonly property int bottomMargin: 40
    readonly property int popupTop: 28
    readonly property int logoWidth: 132
    readonly property int logoHeight: 130
    readonly property int topRowHeight: 39
    readonly property int langWidth: 170
    readonly property int iconSize: 24
    readonly property int switchHeight: 39
    readonly property int pagerHeight: 54
    readonly property int cellWidth: 109
    readonly property int cellHeight: 39
    readonly property int tableGap: 38
    readonly property int optionsWidth: 270
    readonly property int optionsHeight: 204
    readonly property int resultCircle: 166
    readonly property int resultRing: 6
    readonly property int resultPicture: 51
    readonly property int resultTop: 40
    readonly property int shieldWidth: 182
    readonly property int shieldHeight: 202
    readonly property int lockWidth: 54
    readonly property int lockHeight: 73
    readonly property int lock2Width: 156
    readonly property int lock2Height: 202
    readonly property int pictureTop: 56
    readonly property int skipDialogWidth: 343
    readonly property int skipDialogHeight: 485
    readonly property int warningCircle: 60
    readonly property int warningRing: 3
    readonly property int warningPictureWidth: 20
    readonly property int warningPictureHeight: 22
    readonly property int choiceWidth: 90
    readonly property int envButtonWidth: 140
    readonly property int envButtonHeight: 40
    readonly property int termsBand: 126
    readonly property int biometricFrameWidth: 169
    readonly property int biometricFrameHeight: 202
    readonly property int fingerprint: 72
    readonly property int bandTop: 63
    readonly property int bandHeight: 28
    readonly property int scanWidth: 259
    readonly property int scanTop: 91
    readonly property int scanHeight: 3
    readonly property int glowTop: 94
    readonly property int glowHeight: 84
    readonly property int bracketArm: 41
    readonly property int bracketStroke: 6
    readonly property int bracketRadius: 12
    readonly property int titleSide: 40
    readonly property int pagerAnimation: 130
}
