#include "platform/backend/window/window.h"

#include <stdexcept>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/backend/drawing/canvas_painter.h"
#include "platform/backend/window/frame_pacer.h"
#include "platform/backend/window/screen.h"
#include "platform/backend/window/window_events.h"
#include "platform/core/owned.h"

namespace platform {
namespace {

using WallClock = std::chrono::steady_clock;
using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;

constexpr PixelSize kSmallestSize = {240, 160};

/// Bitmaps of a screenful come and go with the scenes. Kept apart from the small allocations, each
/// goes back to the system as soon as it is freed, instead of leaving a hole in the heap that only
/// a bitmap of the same size could fill. So do a clip's frames on a large screen, which a level
/// makes and lets go of by the dozen as it plays.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
  constexpr int kLargestHeapBlock = 1 << 17;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

/// The connection to the desktop.
struct Display {
  Display() {
    keepLargeBlocksApart();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With nothing better, SDL settles for a driver that shows nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (isUnseen(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER"))) {
      SDL_Quit();
      throw std::runtime_error("There is no display to open a window on. Start from a desktop.");
    }
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { SDL_Quit(); }

  static bool isUnseen(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
  }
};

/// The window stays hidden while its screen is chosen, which may take making it anew.
SdlWindow openHidden(const AssetFolder& assets, const WindowOptions& options) {
  SdlWindow window(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
      options.size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.width, kSmallestSize.height);
  if (const auto file = assets.find(options.icon)) {
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(file->c_str()));
    SDL_SetWindowIcon(window.get(), icon.get());
  }
  return window;
}

std::unique_ptr<Screen> makeScreen(SDL_Window& window) {
  auto screen = makeGpuScreen(window);
  return screen ? std::move(screen) : makeSoftwareScreen(window);
}

/// A box of the game's own: the sentence, light on dark, until the player closes the box, clicks in
/// it or presses Enter or Escape. False if it could not be shown.
bool showOwnMessage(const std::string& title, const std::string& sentence,
                    const std::filesystem::path& fontFile) {
  constexpr int kWidth = 480;
  constexpr int kMargin = 24;
  constexpr int kFontSize = 18;
  struct Started {
    Started() : hasVideo(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0), hasFonts(TTF_Init() == 0) {}
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() {
      if (hasFonts) TTF_Quit();
      if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool hasVideo;
    bool hasFonts;
  };
  // The click that closes it may be the first that it gets, which would only bring it forward.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const Started started;
  if (!started.hasVideo || !started.hasFonts || Display::isUnseen(SDL_GetCurrentVideoDriver())) {
    return false;
  }

  // The box may show with no title bar and has no button, so it says both itself.
  const std::string shown =
      fmt::format("{}\n\n{}\n\nClick or press Enter to close.", title, sentence);
  const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(fontFile.c_str(), kFontSize));
  const Owned<SDL_Surface, SDL_FreeSurface> text(
      font ? TTF_RenderUTF8_Blended_Wrapped(font.get(), shown.c_str(), {240, 240, 240, 255},
                                            kWidth - 2 * kMargin)
           : nullptr);
  if (!text) return false;
  const SdlWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kWidth, text->h + 2 * kMargin,
                                          SDL_WINDOW_SHOWN));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
      window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
  const Owned<SDL_Texture, SDL_DestroyTexture> picture(
      renderer ? SDL_CreateTextureFromSurface(renderer.get(), text.get()) : nullptr);
  if (!picture) return false;

  const SDL_Rect place = {kMargin, kMargin, text->w, text->h};
  for (SDL_Event event; SDL_WaitEvent(&event);) {
    const bool isClosed =
        event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONUP ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
        (event.type == SDL_KEYDOWN &&
         (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
          event.key.keysym.sym == SDLK_ESCAPE));
    if (isClosed) break;
    SDL_SetRenderDrawColor(renderer.get(), 40, 30, 24, 255);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &place);
    SDL_RenderPresent(renderer.get());
  }
  return true;
}

}  // namespace

void showMessage(const std::string& title, const std::string& sentence,
                 const std::filesystem::path& font) {
  // The desktop's own box looks as the player expects, but a desktop may have none to offer.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr) ==
      0) {
    return;
  }
  showOwnMessage(title, sentence, font);
}

struct Window::Parts {
  Parts(const AssetFolder& assets, const Fonts& fonts, const WindowOptions& options)
      : window(openHidden(assets, options)),
        screen(makeScreen(*window)),
        painter(screen->canvas(), assets, fonts, options.imageSuffixes),
        clockRate(options.clockRate) {}

  void pollEvents(WindowEvents& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_RENDER_DEVICE_RESET) painter.forgetTextures();
      PixelSize size;
      SDL_GetWindowSize(window.get(), &size.width, &size.height);
      events.handle(event, size.bounds().size());
    }
  }

  void draw(Runtime& runtime) {
    screen->fitWindow();
    painter.drawFrame(*runtime.stage, runtime.stageBounds());
    screen->present();
    runtime.textureMemoryUsed = painter.textureMemoryUsed();
  }

  Display display;
  SdlWindow window;
  std::unique_ptr<Screen> screen;
  CanvasPainter painter;
  double clockRate;
};

Window::Window(const AssetFolder& assets, const Fonts& fonts, const WindowOptions& options)
    : parts_(std::make_unique<Parts>(assets, fonts, options)) {}

Window::~Window() = default;

void Window::run(Runtime& runtime, const SoundCard& soundCard) {
  SDL_ShowWindow(parts_->window.get());
  WindowEvents events(runtime);
  const double rate = parts_->clockRate;
  FramePacer pacer(WallClock::now() - std::chrono::ceil<WallClock::duration>(Frames(1) / rate),
                   rate);

  while (!runtime.hasQuit()) {
    std::this_thread::sleep_until(pacer.nextFrameTime());
    parts_->pollEvents(events);
    int frames = pacer.takeDueFrames(WallClock::now());
    if (events.isClosed()) {
      // One more frame tells the scenes.
      runtime.step();
      return;
    }
    soundCard.setPaused(events.isMinimised());
    if (events.isMinimised()) continue;

    for (; frames > 0 && !runtime.hasQuit(); --frames) runtime.step();
    parts_->draw(runtime);
  }
}

}  // namespace platform
