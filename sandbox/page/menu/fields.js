// The controls of the settings page. Each is a function of the callback that takes the player's choice, and gives
// `{ element, show(value) }`.

import { create, markChosen, setText } from '../core/dom.js';

/** One of a few values; unless given, they are the labels' indices. */
export const choice = (labels, values = labels.map((_, index) => index)) => onChange => {
    const buttons = labels.map((label, index) => create('button', { onclick: () => onChange(values[index]) }, label));
    const element = create('div', { className: 'choices' }, ...buttons);
    return { element, show: value => markChosen(element, (_, index) => values[index] === value) };
};

export const toggle = () => choice(['Off', 'On'], [false, true]);

/** A switch that cannot be undone: it says what it would do until it is on, and from then on that it is. */
export const oneWaySwitch = (offLabel, onLabel) => onChange => {
    let isOn = false;
    const button = create('button', { onclick: () => isOn || onChange(true) }, offLabel);
    return {
        element: create('div', { className: 'choices' }, button),
        show(value) {
            isOn = Boolean(value);
            setText(button, isOn ? onLabel : offLabel);
            button.classList.toggle('chosen', isOn);
        },
    };
};

export const slider = (min, max, format) => onChange => {
    const input = create('input', { type: 'range', min, max, step: 5 });
    const figure = create('b');
    const showFigure = () => {
        setText(figure, format(input.valueAsNumber));
        input.style.setProperty('--filled', `${100 * (input.valueAsNumber - min) / (max - min)}%`);
    };
    input.addEventListener('input', showFigure);
    input.addEventListener('change', () => onChange(input.valueAsNumber));
    return {
        element: create('div', { className: 'slider' }, input, figure),
        show(value) {
            input.value = value;
            showFigure();
        },
    };
};

export const text = () => onChange => {
    const element = create('input', { onchange: () => onChange(element.value.trim()) });
    return { element, show: value => { element.value = value ?? ''; } };
};
