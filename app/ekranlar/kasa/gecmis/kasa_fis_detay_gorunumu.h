#pragma once

#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"

#include <QWidget>

#include <functional>

namespace tarvix {

class DpxDugme;

// One receipt in full: its head, its lines and totals in a scrolling body, and the buttons to
// start a return (only when an action is given) and to print it again.
class KasaFisDetayGorunumu : public QWidget {
    Q_OBJECT
public:
    KasaFisDetayGorunumu(const KasaFisDetayi &detay, bool yazdiriliyor, std::function<void()> yazdir,
                         std::function<void()> iadeEt, QWidget *ust = nullptr);

    DpxDugme *yazdirDugmesi() const { return yazdir_; }
    DpxDugme *iadeDugmesi() const { return iade_; }

private:
    DpxDugme *yazdir_ = nullptr;
    DpxDugme *iade_ = nullptr;
};

} // namespace tarvix
