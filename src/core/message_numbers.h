#pragma once
// The numbered messages of section [MSGX] that the program shows, by what they
// say. The numbers are data of the language files (keys 0..Count) and stay as
// they are; code names a message only through these constants. They live in
// the foundation so that every layer may name a message; the texts themselves
// are read by the language library.

namespace gw::core {

inline constexpr int kMessageTransparentColor = 0;       // the transparent colour's sample
inline constexpr int kMessageWidth = 2;                  // the size read-out's "Width"
inline constexpr int kMessageHeight = 3;                 // the size read-out's "Height"
inline constexpr int kMessageSaveBeforeClosing = 4;      // unsaved changes when the editor closes
inline constexpr int kMessageUnsavedChangesTitle = 5;    // its title
inline constexpr int kMessageAssociateQuestion = 6;      // open .ico files with the editor?
inline constexpr int kMessageAssociateTitle = 7;         // its title
inline constexpr int kMessageUntitledName = 10;          // the name of a never-saved image
inline constexpr int kMessageIconNotSaved = 11;          // the icon could not be made; nothing saved
inline constexpr int kMessageCursorSize = 12;            // "The cursor size", before the size
inline constexpr int kMessageShrinkToSize = 13;          // after the size: shrink the picture?
inline constexpr int kMessagePictureTooLargeTitle = 14;  // its title
inline constexpr int kMessageCursorTrueColor = 18;       // save the cursor in true colour?
inline constexpr int kMessageCursorDepthTitle = 19;      // its title
inline constexpr int kMessageSelectionTooSmall = 23;     // a region of no pixel
inline constexpr int kMessageSaveChangesFirst = 24;      // unsaved changes before New or Open
inline constexpr int kMessageSaveChangesTitle = 25;      // its title
inline constexpr int kMessageRightClickSelection = 26;   // how to act on a selection
inline constexpr int kMessagePointerPosition = 28;       // the position read-out's first words
inline constexpr int kMessageSetHotSpotFirst = 29;       // OK of the hot-spot dialog without a hot spot
inline constexpr int kMessageIntervalTooShort = 30;      // an animated cursor's interval below 1
inline constexpr int kMessageNoFrames = 31;              // an animated cursor without frames
inline constexpr int kMessageAreaFittedTo = 32;          // import: "The chosen area is fitted to"
inline constexpr int kMessagePixels = 33;                // import: "pixels."
inline constexpr int kMessageSizeBelowMinimum = 35;      // a custom width or height below 4
inline constexpr int kMessageSizeAboveMaximum = 36;      // a custom width or height above 64
inline constexpr int kMessageWidthNotMultipleOf4 = 37;   // a custom width off the multiples of 4
inline constexpr int kMessageColorValue = 38;            // the colour read-out's "Value="
inline constexpr int kMessageChooseAreaFirst = 44;       // import without an area

}  // namespace gw::core
