/*
 * Builds one run and drives it. The constructor creates the application, installs the backends
 * into it and then registers the content; a window and a renderer come only with `StartDrawing`.
 * From there a run goes two ways: `Run` steps the application at a paced rate until it is asked to
 * quit, while `DrawFrame` steps it once and captures the pixels. `Boot` only asks for the first
 * scene, so the frames that follow carry out the load.
 */
#include "app/game.h"

#include <cstdlib>

#include "app/frame_pacer.h"
#include "backend/bullet/bullet_physics.h"
#include "backend/device/linux_device.h"
#include "backend/freetype/freetype_fonts.h"
#include "backend/gles/gles_renderer.h"
#include "backend/house_ads/house_ads.h"
#include "backend/json/json_files.h"
#include "backend/openal/openal_audio.h"
#include "backend/recast/recast_navigation.h"
#include "backend/sdl/window.h"
#include "backend/stb/png.h"
#include "content/art/app_icon.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/scenes.h"
#include "core/save/save_bridge.h"
#include "platform/rendering/graphics.h"
#include "platform/data_files.h"
#include "platform/scene.h"

namespace aisle {

Game::Game(GameOptions options)
    : m_Options(std::move(options)),
      m_App({.dataFolder = m_Options.dataFolder,
             .seed = m_Options.seed,
             .screenSize = m_Options.size,
             .logWatcher = m_Options.logWatcher}) {
  InstallBackends();
  RegisterContent();
}

// Defined here because `Window` is only declared in the header, and the `unique_ptr` needs the
// whole type to delete it.
Game::~Game() = default;

void Game::InstallBackends() {
  InstallBulletPhysics();
  InstallRecastNavigation();
  InstallJsonStores({.waitForDisk = m_Options.waitForDisk});
  InstallJsonDataFiles(ProgramFolder() / "data");
  if (m_Options.sound) InstallOpenAlAudio();
  InstallLinuxDevice();
  InstallHouseAds();
  InstallOnlineServices(ReadOnlineAddresses());
}

OnlineAddresses Game::ReadOnlineAddresses() {
  OnlineAddresses addresses;
  // The result of `Find` is used unchecked, so the data files must be installed before this runs.
  const ParsedFile file = App().Find<DataFiles>()->Read("services.json");
  if (!file.fault.empty()) {
    Log::Error(file.fault);
    return addresses;
  }
  // A name that is missing, or whose value is not a string, gives an empty string.
  const auto text = [&](std::string_view name) {
    const Value* value = file.root.Find(name);
    const auto* found = value ? value->As<std::string>() : nullptr;
    return found ? *found : std::string();
  };
  addresses.remoteConfig = text("RemoteConfigAddress");
  addresses.pushMessages = text("PushMessagesAddress");
  if (const Value* minutes = file.root.Find("MessagePollMinutes"); minutes && minutes->AsFloat()) {
    // Never polls more than once a minute: 0.25 becomes 60 seconds, and 5 becomes 300. A missing
    // or non-numeric value keeps the default.
    addresses.messagePollSeconds = std::max(1.f, *minutes->AsFloat()) * 60;
  }
  return addresses;
}

void Game::RegisterContent() {
  const auto fontFailure = InstallFreeTypeFonts();
  if (fontFailure) Log::Error(*fontFailure);
  // Without fonts the data is not even tried, and the game counts as having none.
  m_HasData = !fontFailure && GameData::Load();
  RegisterScenes();
  SaveBridge::InitialiseAfterFirstScene();
}

void Game::Boot() { Scenes::Load(0); }

bool Game::StartDrawing() {
  // A renderer that failed is not tried again, as its window exists by then. A window that failed
  // to open is.
  if (m_Window) return m_CanDraw;
  const bool offscreen = m_Options.output == Output::Offscreen;
  m_Window = Window::Open({.title = "Aisle One", .size = m_Options.size, .offscreen = offscreen});
  if (!m_Window) return false;
  if (!offscreen) {
    m_Window->SetIcon(art::AppIcon());
    m_App.onOpenLink.Add(m_Window.get(), &Window::OpenLink);
  }
  const auto failure = InstallGlesRenderer();
  if (failure) Log::Error("No usable graphics: ", *failure);
  m_CanDraw = !failure;
  if (Graphics* graphics = m_App.Find<Graphics>(); graphics && !offscreen) {
    // The bare pointer stays good because `m_Window` is declared before `m_App`, and so is
    // destroyed after it.
    graphics->SetPresenter([window = m_Window.get()] { window->Present(); });
  }
  return m_CanDraw;
}

void Game::Run() {
  FramePacer pacer;
  while (!m_App.QuitRequested()) {
    // Zero or less stands for the window's own refresh rate. The pacer divides by the rate, so a
    // zero target must not reach it.
    const int rate = m_App.TargetFrameRate();
    const float seconds = pacer.NextFrame(rate > 0 ? rate : m_Window->RefreshRate());
    m_Window->PollEvents();
    const bool visible = m_Window->Visible();
    // The renderer brings what it draws to the window.
    m_App.Step(seconds, visible ? Drawing::On : Drawing::Off);
    if (visible && !m_App.Find<Graphics>()) m_Window->Present();
  }
}

Bitmap Game::DrawFrame(float seconds) {
  if (!StartDrawing()) return {};
  m_App.Step(seconds);
  return m_App.Find<Graphics>()->Capture();
}

bool Game::Photograph(const std::filesystem::path& file) { return WritePng(file, DrawFrame()); }

std::filesystem::path PlayerDataFolder() {
  const auto variable = [](const char* name) {
    // An unset variable gives a null pointer, from which a path must not be made.
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  const auto chosen = variable("XDG_DATA_HOME");
  // A relative or unset XDG_DATA_HOME is passed over: with "data" there and /home/me as HOME, the
  // result is /home/me/.local/share/aisle-one.
  return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "aisle-one";
}

}  // namespace aisle
