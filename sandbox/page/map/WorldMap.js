import { byId, clamp, rem, setShown, setText } from '../core/dom.js';
import { trackPointer } from '../input/trackPointer.js';
import { distance } from './Atlas.js';
import { MapCanvas } from './MapCanvas.js';

/** How much of the town the screen's height covers, in metres. */
const Span = { least: 150, usual: 700, most: 2400 };
const ZoomStep = 1.3;

/** `interface('Map')`: the whole town, north up. A drag moves it and a click sets the waypoint. */
export class WorldMap {
    element = byId('map');
    coversGame = true;

    #atlas;
    #canvas;
    #centre = { x: 0, y: 0 };
    #span = Span.usual;

    constructor(interfaces, atlas) {
        const surface = byId('map-canvas');
        this.#atlas = atlas;
        this.#canvas = new MapCanvas(surface, atlas, (width, height) => ({
            centre: this.#centre,
            anchor: { x: width / 2, y: height / 2 },
            heading: 0,
            scale: height / this.#span,
        }));
        atlas.subscribe(() => this.element.hidden || this.#showStatus());

        trackPointer(surface, { onMove: drag => this.#pan(drag.step), onTap: point => this.#pick(point) });
        surface.addEventListener('wheel', event => this.#zoom(ZoomStep ** Math.sign(event.deltaY)));
        byId('map-zoom-in').addEventListener('click', () => this.#zoom(1 / ZoomStep));
        byId('map-zoom-out').addEventListener('click', () => this.#zoom(ZoomStep));
        byId('map-clear').addEventListener('click', () => atlas.setWaypoint(null));
        byId('map-close').addEventListener('click', () => interfaces.close('Map'));
    }

    setCheckpoint(x, y) {
        this.#atlas.setCheckpoint({ x, y });
    }

    disableCheckpoint() {
        this.#atlas.setCheckpoint(null);
    }

    onOpen() {
        this.#centre = this.#atlas.player;
        this.#canvas.setActive(true);
        this.#canvas.draw();
        this.#showStatus();
    }

    onClose() {
        this.#canvas.setActive(false);
    }

    #pan(step) {
        const { left, right, bottom, top } = this.#atlas.sheet;
        const metresPerPixel = this.#span / window.innerHeight;
        this.#centre = {
            x: clamp(this.#centre.x - step.x * metresPerPixel, left, right),
            y: clamp(this.#centre.y + step.y * metresPerPixel, bottom, top),
        };
        this.#canvas.invalidate();
    }

    #zoom(factor) {
        this.#span = clamp(this.#span * factor, Span.least, Span.most);
        this.#canvas.invalidate();
    }

    /** A click on the waypoint takes it away again. */
    #pick(point) {
        const { x, y } = this.#canvas.placeAt(point.x, point.y);
        const { waypoint } = this.#atlas;
        const hitsWaypoint = waypoint && distance(waypoint, { x, y }) < rem() * this.#span / window.innerHeight;
        this.#atlas.setWaypoint(hitsWaypoint ? null : { x, y });
    }

    #showStatus() {
        const { way, waypoint } = this.#atlas;
        const metres = way.slice(1).reduce((sum, place, index) => sum + distance(place, way[index]), 0);
        setText(byId('map-status'), waypoint ? `${Math.round(metres)} m to the waypoint` : 'Pick a place to get a route');
        setShown(byId('map-clear'), waypoint);
    }
}
