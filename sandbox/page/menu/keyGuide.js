import { create } from '../core/dom.js';

/** Rows of `[what it does, ...keys]`. */
const Guide = {
    'On foot': [
        ['Move', 'W', 'A', 'S', 'D'],
        ['Sprint', 'Space'],
        ['Walk', 'Alt'],
        ['Jump, climb', 'Shift'],
        ['Let go of a ledge', 'F'],
        ['Crouch', 'C'],
        ['Drive, ride along', 'F', 'G'],
        ['Aim, fire', 'RMB', 'LMB'],
        ['Next weapon', 'Q'],
        ['Dive, leap out', 'LMB', 'Shift'],
    ],
    'In a vehicle': [
        ['Throttle, brake', 'W', 'S'],
        ['Steer', 'A', 'D'],
        ['Handbrake', 'Space'],
        ['Horn', 'H'],
        ['Bicycle hop', 'Ctrl'],
        ['Helicopter up, down', 'W', 'S'],
        ['Nose down, up', '↑', '↓'],
        ['Landing gear', 'G'],
        ['Boat engine', 'E'],
        ['Get out', 'F'],
    ],
    'Anywhere': [
        ['Look', 'Mouse'],
        ['Camera distance', 'Wheel'],
        ['Chat', 'T'],
        ['Hide the chat', 'F7'],
        ['Talk (hold)', 'V'],
        ['Yes, no', 'Y', 'N'],
        ['Map', 'M'],
        ['Players', 'Tab'],
        ['Menu', 'Esc'],
    ],
};

export function fillKeyGuide(parent) {
    const row = ([what, ...keys]) => create('p', {}, create('span', {}, what), ...keys.map(key => create('kbd', {}, key)));
    for (const [title, rows] of Object.entries(Guide))
        parent.append(create('div', {}, create('h3', { className: 'caption' }, title), ...rows.map(row)));
}
