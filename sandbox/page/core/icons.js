/** Outlines on a 24 x 24 grid, for both the document and the map's canvas. */
export const Icons = {
    aim: 'M12 5a7 7 0 1 0 0 14 7 7 0 0 0 0-14zM12 2v6M12 16v6M2 12h6M16 12h6',
    anchor: 'M12 3a2 2 0 1 0 0 4 2 2 0 0 0 0-4zM12 7v14M8 11h8M4 14a8 7 0 0 0 16 0',
    brake: 'M6 7l6 6 6-6M6 18h12',
    car: 'M3 17v-5l3-6h12l3 6v5zM3 12h18M6 17v2M18 17v2',
    chat: 'M4 5h16v11H10l-6 4z',
    cross: 'M12 5v14M5 12h14',
    crouch: 'M12 4v11M7 10l5 5 5-5M6 20h12',
    dot: 'M12 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6z',
    down: 'M5 9l7 7 7-7',
    fire: 'M9 21V10q0-4 3-7 3 3 3 7v11zM9 16h6',
    flag: 'M6 21V4h13l-3 4.5 3 4.5H6',
    gas: 'M6 12l6-6 6 6M6 18l6-6 6 6',
    hand: 'M8 13V6M12 12V3.5M16 12V5.5M20 9v6a7 7 0 0 1-12.5 4L4 14l1.5-1.5L8 15v-2',
    handbrake: 'M12 3a9 9 0 1 0 0 18 9 9 0 0 0 0-18zM10 16V8h3a2.5 2.5 0 0 1 0 5h-3',
    heart: 'M12 20l-7.5-7.5a4.9 4.9 0 0 1 7.5-6.3 4.9 4.9 0 0 1 7.5 6.3z',
    horn: 'M4 10v4h4l6 5V5l-6 5zM18 9a4 4 0 0 1 0 6',
    house: 'M4 11l8-7 8 7v9H4zM12 20v-5',
    jump: 'M12 16V4M7 9l5-5 5 5M6 20h12',
    left: 'M15 5l-7 7 7 7',
    map: 'M3 6l6-2 6 2 6-2v14l-6 2-6-2-6 2zM9 4v14M15 6v14',
    menu: 'M4 6h16M4 12h16M4 18h16',
    microphone: 'M9 6a3 3 0 0 1 6 0v5a3 3 0 0 1-6 0zM5 11a7 7 0 0 0 14 0M12 18v3',
    people: 'M9 4a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7zM2 20a7 6 0 0 1 14 0M16 4.5a3.5 3.5 0 0 1 0 6M19 15q3 2 3 5',
    plane: 'M12 3v17M3 14l9-6 9 6M8 21l4-2 4 2',
    right: 'M9 5l7 7-7 7',
    shield: 'M12 3l8 3v6q0 6-8 9-8-3-8-9V6z',
    sprint: 'M5 6l6 6-6 6M13 6l6 6-6 6',
    star: 'M12 3l2.7 6 6.3.6-4.8 4.3 1.5 6.4-5.7-3.4-5.7 3.4 1.5-6.4L3 9.6 9.3 9z',
    swap: 'M4 8h15l-4-4M20 16H5l4 4',
    up: 'M5 15l7-7 7 7',
};

export function createIcon(name) {
    const namespace = 'http://www.w3.org/2000/svg';
    const icon = document.createElementNS(namespace, 'svg');
    icon.setAttribute('viewBox', '0 0 24 24');
    icon.setAttribute('class', 'icon');
    icon.appendChild(document.createElementNS(namespace, 'path')).setAttribute('d', Icons[name]);
    return icon;
}

/** Replaces each `data-icon` placeholder of the document. */
export function fillIcons() {
    for (const placeholder of document.querySelectorAll('[data-icon]'))
        placeholder.replaceWith(createIcon(placeholder.dataset.icon));
}
