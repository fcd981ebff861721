// The library's own translation unit: it links the layers and carries the embedded resources.
// Winamp's entry point joins here with the front end.
