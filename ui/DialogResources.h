#pragma once

class GraphicsMC;
class IFileSystem;

// What the dialogs share about their own textures.
namespace dialog {

// The window texture (slot 0 of a dialog's window context), the sheet of
// buttons and arrows of the simple and language dialogs (slot 1), and the
// guild card's window.
extern const char* const kWindowTexture;
extern const char* const kButtonTexture;
extern const char* const kCardTexture;

// The application's file system, as every resource is read through it;
// none while no application runs.
IFileSystem* applicationFileSystem();

// A new drawing context with count texture slots, the named textures read
// into the first slots (none: that slot stays empty). A texture that fails
// to load leaves its slot empty, and the dialog then draws nothing from it.
GraphicsMC* makeWindowGraphics(int count, const char* const* names, int nameCount);

}  // namespace dialog
