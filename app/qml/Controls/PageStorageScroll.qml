import QtQuick

// Keeps a list's scroll position in a page-storage bucket under
// `storageKey`: the list stands where it was left when it is built again
// with the same key, and at the top under a new key.
// Place it inside the list: `PageStorageScroll { flickable: list; ... }`.
QtObject {
    id: keeper
    required property Flickable flickable
    // The bucket (`readState`, `writeState`); none: nothing is kept.
    property var bucket: null
    property string storageKey

    // The position to go back to, once the rows fill the list that far.
    property real pending: 0

    function read() {
        return bucket && storageKey !== "" ? bucket.readState(storageKey) : 0
    }
    function write() {
        if (bucket && storageKey !== "" && flickable) bucket.writeState(storageKey, flickable.contentY)
    }
    function restore() {
        const f = flickable
        if (!f || pending <= 0 || f.height <= 0 || f.contentHeight - f.height < pending) return
        f.contentY = pending
        pending = 0
    }
    // A new key is a new list: back to its own stored place, else the top.
    onStorageKeyChanged: {
        pending = read()
        if (pending <= 0 && flickable) flickable.contentY = flickable.originY
        restore()
    }
    Component.onCompleted: { pending = read(); restore() }

    readonly property Connections watch: Connections {
        target: keeper.flickable
        function onContentHeightChanged() { keeper.restore() }
        function onHeightChanged() { keeper.restore() }
        function onMovementStarted() { keeper.pending = 0 }
        // Where the user leaves it (a drag, a flick or the wheel).
        function onMovementEnded() { keeper.write() }
    }
}
