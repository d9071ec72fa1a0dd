// GdiObject.h - the base of the objects selected into device contexts
// (fonts, brushes, pens, bitmaps). Objects are created and deleted
// explicitly; the layer counts the live ones and knows which are selected,
// so leaks and objects left selected can be caught by tests.
#pragma once

#include "platform/gdi/Gdi.h"

enum class GdiKind { Font, Brush, Pen, Bitmap };

class GdiObject {
public:
    virtual ~GdiObject();
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    GdiKind kind() const { return m_kind; }
    // Stock objects live for the whole run; deleting one does nothing.
    bool is_stock() const { return m_stock; }
    // In how many device contexts the object is selected right now.
    int selection_count() const { return m_selections; }

    // Live objects made by the Create calls (stock objects not counted).
    static int live_count();
    static int live_count(GdiKind kind);
    // True when object is a stock object or a live created one.
    static bool is_live(const GdiObject* object);

    // The stock object of a GetStockObject index, or null for an unknown index.
    static GdiObject* stock(int which);

protected:
    GdiObject(GdiKind kind, bool stock);

private:
    friend class DeviceContext;
    GdiKind m_kind;
    bool m_stock;
    int m_selections = 0;
};
