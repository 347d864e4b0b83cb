#pragma once

#include "app/kit/dpx_oge_duzeni.h"

namespace tarvix {

// The item list of the account screens' own layouts, which place their items themselves: it owns
// the items, has no margins and a height for each width, and lays them out through yerlestir.
class CariYerlesim : public DpxOgeDuzeni {
public:
    explicit CariYerlesim(QWidget *ust = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    void setGeometry(const QRect &alan) override;

protected:
    // The items in alan, when uygula; either way the height they take.
    virtual int yerlestir(const QRect &alan, bool uygula) const = 0;
};

} // namespace tarvix
