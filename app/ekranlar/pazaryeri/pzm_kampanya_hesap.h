#pragma once

// The campaign calculator ("Hesap"): how the server reached one product's ad net profit, line by
// line in a fixed order. It shows the server's figures; its only arithmetic is the sign it puts
// on each deduction.

#include "app/ekranlar/pazaryeri/pzm_kampanya.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvix {

enum class PzmKaHesapTuru { duz, eksi, arti, ara, son };

// One line of the breakdown, or a section heading (baslik set, the rest unused).
struct PzmKaHesapSatiri {
    QString etiket{}, not_{};
    std::optional<double> tutar{};
    PzmKaHesapTuru tur = PzmKaHesapTuru::duz;
    bool duzPara = false; // shown as money exactly, with no sign added
    bool uyari = false;
    bool baslik = false;
};

QList<PzmKaHesapSatiri> pzmKaHesapSatirlari(const PzmKaUrun &urun);
// "—"; plain money as it is; else "+"/"−" (U+2212) and the absolute money, no sign within ±0.004.
QString pzmKaHesapTutari(const PzmKaHesapSatiri &s);
QColor pzmKaHesapRengi(const PzmKaHesapSatiri &s);

// The window's body: the decision pill, spend and ROAS, the lines and the notes.
class PzmKampanyaHesapGovdesi : public QWidget {
    Q_OBJECT
public:
    PzmKampanyaHesapGovdesi(const PzmKaUrun &urun, const QString &kararAdi, QWidget *ust = nullptr);
};

// Shows the window ("Hesap · " + the product's name); "Tamam" closes it.
void pzmKampanyaHesabiGoster(QWidget *baglam, const PzmKaUrun &urun, const QString &kararAdi);

} // namespace tarvix
