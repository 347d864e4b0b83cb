#pragma once

#include <exception>
#include <functional>

class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class DpxDonenSimge;

// The scrolling body of the catalogue and stock screens (no sideways bar): the page's column, 12 px
// apart with 18 px free at its foot, opens with the first read's spinner and the place of its
// error card; the screen adds its cards under them.
struct EtSayfa {
    QScrollArea *kaydirma;
    QVBoxLayout *duzen;
    DpxDonenSimge *bekleme;
    QWidget *hataKarti;
};
EtSayfa etSayfa(const QString &ad);

// yer emptied; for a failure its card in it: the failure's text and "Tekrar dene" (named
// dugmeAdi), which runs tekrar.
void etHataKartiKoy(QWidget *yer, std::exception_ptr hata, const QString &dugmeAdi,
                    std::function<void()> tekrar);

} // namespace tarvix
