import { byId, create, setText } from '../core/dom.js';
import { setSoundsOn } from '../core/sounds.js';
import { choice, oneWaySwitch, slider, text, toggle } from './fields.js';

const MetresPerDrawDistancePercent = 5;
const percent = value => `${value}%`;

/** Choosing any of these leaves the preset behind. */
const PresetMembers = [
    'maxFPS', 'drawDistance', 'resolution', 'texturesQuality', 'shadowsQuality', 'antiAliasing', 'postProcessing',
];

/** Switches that the page keeps for itself: the game hears of a change at once, and stores none of them. */
const PageSwitches = {
    drawLabels: shown => quarro.emit('SetDrawLabelStatus', shown),
    interfaceSounds: setSoundsOn,
};

/** Rows of `[member, label, field]`. */
const Tabs = {
    Graphics: [
        ['graphicsQuality', 'Preset', choice(['Lowest', 'Low', 'Medium', 'High', 'Highest'])],
        ['maxFPS', 'Frame rate', choice(['30', '60', '120', '144'], [30, 60, 120, 144])],
        ['drawDistance', 'Draw distance', slider(20, 100, value => `${value * MetresPerDrawDistancePercent} m`)],
        ['resolution', 'Resolution', slider(40, 100, percent)],
        ['texturesQuality', 'Textures', choice(['Low', 'Medium', 'High'])],
        ['shadowsQuality', 'Shadows', choice(['Off', 'Low', 'Medium', 'High', 'Highest'])],
        ['antiAliasing', 'Anti-aliasing', choice(['Off', '2×', '4×', '8×'])],
        ['postProcessing', 'Post-processing', toggle()],
        ['vSync', 'Vertical sync', toggle()],
        ['drawLabels', 'Name tags and labels', toggle()],
    ],
    Sound: [
        ['soundsVolume', 'Volume', slider(0, 100, percent)],
        ['interfaceSounds', 'Interface sounds', toggle()],
    ],
    Touch: [
        ['useJoystick', 'Steering', choice(['Arrows', 'Stick'], [false, true])],
        ['controlsSize', 'Button size', slider(70, 120, percent)],
        ['useNativeKeyboard', 'Keyboard', choice(['In game', 'System'], [false, true])],
    ],
    Advanced: [
        ['isDevelopment', 'Development mode', oneWaySwitch('Switch on for good', 'On for good')],
        ['updateChannel', 'Update channel', text()],
        ['customInterfaces', 'Load the page from an address', toggle()],
        ['customInterfacesAddress', 'Page address', text()],
    ],
};

/** Every change is sent to the game at once, and the page shows what the game answers. */
export class SettingsPage {
    #store;
    #tabs = choice(Object.keys(Tabs), Object.keys(Tabs))(tab => this.#showTab(tab));
    #fields = new Map();
    #switches = { drawLabels: true, interfaceSounds: true };

    constructor(store) {
        this.#store = store;
        byId('settings-tabs').replaceWith(this.#tabs.element);
        store.subscribe('settings/', () => this.#showValues());
        this.#showTab('Graphics');
    }

    #showTab(tab) {
        this.#tabs.show(tab);
        this.#fields.clear();
        byId('settings-rows').replaceChildren(...Tabs[tab].map(([member, label, makeField]) => {
            const field = makeField(value => this.#change(member, value));
            this.#fields.set(member, field);
            return create('div', { id: `setting-${member}`, className: 'setting' }, label, field.element);
        }));
        this.#showValues();
    }

    #showValues() {
        const { settings } = this.#store.state;
        const values = {
            ...settings,
            graphicsQuality: settings.customEnabled ? undefined : settings.graphicsQuality,
            controlsSize: settings.controls?.size ?? 100,
            isDevelopment: window.App.isDevelopment,
            ...this.#switches,
        };
        this.#fields.forEach((field, member) => field.show(values[member]));
        setText(byId('capacity'), `${settings.customEnabled ? 'Custom graphics · ' : ''}Load score ${settings.capacity}`);
    }

    #change(member, value) {
        if (member === 'isDevelopment') {
            quarro.emit('ActivateDevelopmentMode');
            window.App.isDevelopment = true;
            this.#showValues();
        } else if (member in PageSwitches) {
            this.#switches[member] = value;
            PageSwitches[member](value);
            this.#showValues();
        } else if (member === 'controlsSize') {
            const controls = { size: value };
            quarro.emit('SaveControlsSettings', JSON.stringify(controls));
            this.#store.commit('settings/setSettings', { controls });
        } else {
            this.#save(member, value);
        }
    }

    #save(member, value) {
        const { controls, capacity, ...settings } = this.#store.state.settings;
        settings[member] = value;
        if (member === 'graphicsQuality' || PresetMembers.includes(member))
            settings.customEnabled = member !== 'graphicsQuality';
        // The game reports -1 for a stored level that it does not know, but would not take it back.
        settings.antiAliasing = Math.max(settings.antiAliasing, 0);
        settings.updateChannel ||= 'main';
        quarro.emit('SaveSettings', JSON.stringify(settings));
    }
}
