# The build settings. Set one with: cmake --preset release -D PELKO_MAKER_SITE=https://...
# The defaults name no real person or site.

set(PELKO_SOCIAL_HOST "" CACHE STRING
    "Address of the social network, such as https://social.example; empty for no sharing")
set(PELKO_FB_APP_ID "000000000000000" CACHE STRING
    "The game's identifier with the social network: 15 decimal digits")
set(PELKO_MAKER_SITE "https://briskotter.example" CACHE STRING "The maker's web site")
set(PELKO_STUDIO_SITE "https://lanterntoons.example" CACHE STRING "The studio's web site")
set(PELKO_STORE_LINK "https://store.example/benny-bumble" CACHE STRING
    "The store page of the maker's other game")
set(PELKO_TESTERS "Pelko, Dorna, Brandel, Benny, Yeti, Otter, Bumble" CACHE STRING
    "First row of testers in the credits")
set(PELKO_MORE_TESTERS "Plum, Pine, Bobble, Bongo, Gust, Lantern" CACHE STRING
    "Second row of testers in the credits")
set(PELKO_THANKS "Special thanks to Pelko and Dorna" CACHE STRING "Last row of the credits")

# The helper library's.
set(PELKO_FTP_HOST "ftp.example.com" CACHE STRING "The server of an FTP connection that names none")
set(PELKO_NETWORK_CHECK_LINK "https://example.com" CACHE STRING
    "What the network check asks for when it is given no link")
set(PELKO_APP_STORE_HOST "store.example" CACHE STRING "The host of the app store's review pages")
