# Every library comes from a Debian package: see packages.txt.
find_package(PkgConfig REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64) # Doubles keep contacts steady far from the origin.
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib openssl)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Opus REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Tbb REQUIRED IMPORTED_TARGET tbb)
pkg_check_modules(TinyGltf REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(WebKit REQUIRED IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
