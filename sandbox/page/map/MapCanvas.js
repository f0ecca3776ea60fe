import { rem } from '../core/dom.js';
import { Icons } from '../core/icons.js';

const RouteColour = '#ffb53d';
const CheckpointColour = '#ff5f62';
const MarkerColour = '#6db8ff';
const Night = '#0d1120';

/** Each repaint costs a copy of the whole page, so a moving map is drawn at less than the game's frame rate. */
const RepaintMilliseconds = 66;

/** The game's icon names that have a picture of their own here. */
const MarkerIcons = {
    checkpoint: 'flag', 73: 'plane', 26: 'anchor', 65: 'car', 14: 'cross', 12: 'house', 46: 'star', 41: 'aim',
};

const radians = degrees => degrees * Math.PI / 180;

function markerColour({ icon, colour }) {
    if (icon === 'checkpoint')
        return CheckpointColour;
    const rgb = colour >>> 8;
    return rgb === 0 ? MarkerColour : `#${rgb.toString(16).padStart(6, '0')}`;
}

/**
 * Draws the atlas into a canvas whenever either changes. `getView(width, height)` says how: the place `centre` lies at
 * the pixel `anchor`, `heading` is up, and a metre is `scale` pixels. With `pinsMarkers`, far things stay at the edge.
 */
export class MapCanvas {
    #canvas;
    #context;
    #atlas;
    #getView;
    #view;
    #unit;
    #isActive = false;
    #timer = null;
    #drawnPose = '';

    constructor(canvas, atlas, getView) {
        this.#canvas = canvas;
        this.#context = canvas.getContext('2d', { alpha: false });
        this.#atlas = atlas;
        this.#getView = getView;
        atlas.subscribe(({ onlyMoved }) => (!onlyMoved || this.#pose() !== this.#drawnPose) && this.invalidate());
        window.addEventListener('resize', () => this.invalidate());
    }

    setActive(active) {
        this.#isActive = active;
        this.invalidate();
    }

    invalidate() {
        if (!this.#isActive || this.#timer !== null)
            return;
        this.#timer = setTimeout(() => {
            this.#timer = null;
            if (this.#isActive)
                this.draw();
        }, RepaintMilliseconds);
    }

    /** The place under a pixel of the canvas. */
    placeAt(x, y) {
        return this.#placeToPixels().inverse().transformPoint({ x, y });
    }

    draw() {
        const { clientWidth: width, clientHeight: height } = this.#canvas;
        if (this.#canvas.width !== width || this.#canvas.height !== height)
            Object.assign(this.#canvas, { width, height });
        this.#view = this.#getView(width, height);
        this.#unit = rem();
        this.#drawnPose = this.#pose();

        const { markers, checkpoint, waypoint } = this.#atlas;
        this.#drawGround();
        this.#drawRoute();
        for (const marker of markers.values())
            this.#drawMarker(marker, MarkerIcons[marker.icon] ?? 'dot', markerColour(marker), marker.isGlobal);
        if (checkpoint)
            this.#drawMarker(checkpoint, 'flag', CheckpointColour, true);
        if (waypoint)
            this.#drawMarker(waypoint, 'star', RouteColour, true);
        this.#drawPlayer();
    }

    /** Changes only when the player has moved or turned enough to see. */
    #pose() {
        const { player, cameraHeading, zoom } = this.#atlas;
        return [player.x * 2, player.y * 2, player.heading / 4, cameraHeading / 2, zoom * 50].map(Math.round).join();
    }

    #placeToPixels() {
        const { anchor, centre, heading, scale } = this.#view;
        return new DOMMatrix().translate(anchor.x, anchor.y).rotate(-heading).scale(scale, -scale)
            .translate(-centre.x, -centre.y);
    }

    #drawGround() {
        const context = this.#context;
        const { picture, sheet } = this.#atlas;
        context.resetTransform();
        context.fillStyle = sheet.background;
        context.fillRect(0, 0, this.#canvas.width, this.#canvas.height);
        if (!picture)
            return;
        context.setTransform(this.#placeToPixels().translate(sheet.left, sheet.top).flipY());
        context.imageSmoothingQuality = 'low';
        context.drawImage(picture, 0, 0, sheet.right - sheet.left, sheet.top - sheet.bottom);
    }

    #drawRoute() {
        const context = this.#context;
        context.setTransform(this.#placeToPixels());
        context.beginPath();
        this.#atlas.way.forEach(({ x, y }) => context.lineTo(x, y));
        context.resetTransform();
        this.#stroke(Night, 0.45 * this.#unit);
        this.#stroke(RouteColour, 0.25 * this.#unit);
    }

    #drawMarker(place, icon, colour, staysInView) {
        const context = this.#context;
        const radius = (this.#view.pinsMarkers ? 0.6 : 0.85) * this.#unit;
        let point = this.#placeToPixels().transformPoint({ x: place.x, y: place.y });
        if (staysInView && this.#view.pinsMarkers)
            point = this.#pinned(point, radius * 1.3);
        if (!Number.isFinite(point.x + point.y))
            return;

        context.setTransform(radius / 17, 0, 0, radius / 17, point.x, point.y);
        context.beginPath();
        context.arc(0, 0, 17, 0, 2 * Math.PI);
        context.fillStyle = colour;
        context.fill();
        this.#stroke(Night, 3);
        context.translate(-12, -12);
        context.stroke(new Path2D(Icons[icon]));
    }

    /** Pulls a point straight towards the anchor until it is inside the canvas. */
    #pinned(point, margin) {
        const { anchor } = this.#view;
        const share = (from, to, size) => Math.abs(((to > from ? size - margin : margin) - from) / (to - from));
        const pull = Math.min(1, share(anchor.x, point.x, this.#canvas.width), share(anchor.y, point.y, this.#canvas.height));
        return { x: anchor.x + (point.x - anchor.x) * pull, y: anchor.y + (point.y - anchor.y) * pull };
    }

    #drawPlayer() {
        const context = this.#context;
        const { player } = this.#atlas;
        const point = this.#placeToPixels().transformPoint({ x: player.x, y: player.y });
        const size = (this.#view.pinsMarkers ? 0.055 : 0.08) * this.#unit;
        context.setTransform(size, 0, 0, size, point.x, point.y);
        context.rotate(radians(player.heading - this.#view.heading));

        const arrow = new Path2D('M0-11L8 9 0 5-8 9z');
        Object.assign(context, { strokeStyle: Night, lineWidth: 4, fillStyle: '#fff' });
        context.stroke(arrow);
        context.fill(arrow);
    }

    #stroke(colour, width) {
        Object.assign(this.#context, { strokeStyle: colour, lineWidth: width, lineCap: 'round', lineJoin: 'round' });
        this.#context.stroke();
    }
}
