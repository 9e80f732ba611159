// The C exports of the library.
