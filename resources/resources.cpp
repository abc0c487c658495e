// Built-in pictures of the windows, generated at build time and embedded.
