// velmora.js as Emscripten builds it (-sMODULARIZE -sEXPORT_ES6, see
// web/CMakeLists.txt): the few runtime methods the page exports from it.
// Which calls the model has, what each takes and what it answers, is
// declared in model.js, the one place that calls cwrap.

export type CType = 'number' | 'string';

export interface VelmoraModule {
  cwrap(name: string, returns: 'string', args: CType[]): (...args: any[]) => string;
  cwrap(name: string, returns: 'number', args: CType[]): (...args: any[]) => number;
  cwrap(name: string, returns: null, args: CType[]): (...args: any[]) => void;
  readonly HEAPU8: Uint8Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  // Hears the share done of an analysis run, in thousandths (web/Bindings.cpp).
  onProgress?: (promille: number) => void;
}

export default function createVelmora(settings?: Partial<VelmoraModule>): Promise<VelmoraModule>;
