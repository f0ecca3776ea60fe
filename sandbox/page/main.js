// The sandbox's main page. This file builds its parts and gives the game the globals that docs/page.md lists.

import { fillIcons } from './core/icons.js';
import { Interfaces } from './core/Interfaces.js';
import { makeButtonsClick } from './core/sounds.js';
import { Store } from './core/Store.js';
import { CameraFrame } from './hud/CameraFrame.js';
import { Hud } from './hud/Hud.js';
import { PhotoSharing } from './hud/PhotoSharing.js';
import { Keyboard } from './input/Keyboard.js';
import { Shortcuts } from './input/Shortcuts.js';
import { TouchControls } from './input/TouchControls.js';
import { Atlas } from './map/Atlas.js';
import { Radar } from './map/Radar.js';
import { WorldMap } from './map/WorldMap.js';
import { Menu } from './menu/Menu.js';
import { ObjectEditor } from './panels/ObjectEditor.js';
import { PlayerList } from './panels/PlayerList.js';

const store = new Store();
window.App = { $store: store, isDevelopment: false, keyboardLayoutName: '' };

const interfaces = new Interfaces();
const atlas = new Atlas();
const hud = interfaces.add('Hud', new Hud(interfaces, new Radar(atlas)));
const camera = interfaces.add('Camera', new CameraFrame());
const playerList = interfaces.add('PlayerList', new PlayerList(interfaces));
interfaces.add('Menu', new Menu(interfaces, store));
interfaces.add('Map', new WorldMap(interfaces, atlas));
interfaces.add('ObjectEditor', new ObjectEditor());

const sharing = new PhotoSharing(store, hud.$refs.chat);
const keyboard = new Keyboard();
const touch = new TouchControls(interfaces, hud, store);
new Shortcuts(interfaces, hud);
fillIcons();
makeButtonsClick();

Object.assign(window, {
    interface: name => interfaces.get(name),
    openInterface: (name, argument) => interfaces.open(name, argument),
    closeInterface: name => interfaces.close(name),
    showInterface: name => interfaces.open(name),
    hideInterface: name => interfaces.close(name),

    onUpdatePlayersList: list => playerList.update(list),
    onTakePhoto(file) {
        camera.showPhoto(file);
        sharing.offer(file);
    },

    startCaptureTouchEvents: () => touch.setCaptured(true),
    stopCaptureTouchEvents: () => touch.setCaptured(false),

    showKeyboard: kind => keyboard.show(kind),
    hideKeyboard: () => keyboard.hide(),
    setInputFocus: focused => focused || keyboard.hide(),
    nativeKeyboardInput: text => keyboard.replaceText(text),
});
