#pragma once

// The finance screens' own small pieces over the kit: the module header with its three tabs, the
// note box, the state card of a list, and the amount field that tidies what was typed.

#include "app/kit/dpx_girdi.h"
#include "app/kit/ikon.h"

#include <QString>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>

class QLabel;

namespace tarvix {

class BelirsizBant;

class DpxAlan;
class DpxDugme;
class DpxDurumKarti;
struct DpxParca;
class DpxModulBaslik;
class DpxSayiSatiri;
class Kapsayici;

// The module header with "Kasa & Banka", "Masraflar" and "Çek & Senet"; the selected tab's icon
// and title ("kasa" when no tab has the key); choosing a tab opens its route.
DpxModulBaslik *finModulBaslik(Kapsayici &oturum, const QString &seciliAnahtar, const QString &altBaslik,
                               QList<QWidget *> eylemler, QWidget *ust = nullptr);

enum class FinNotTuru { bilgi, uyari, tehlike };

// A coloured note box: the kind's icon, the text and bullet lines.
class FinNot : public QWidget {
    Q_OBJECT
public:
    FinNot(QString metin, FinNotTuru tur, QStringList maddeler = {}, Ikon simge = {}, QWidget *ust = nullptr);
    void ayarla(const QString &metin, FinNotTuru tur, const QStringList &maddeler = {});
    QString metin() const;
    FinNotTuru tur() const { return tur_; }

private:
    void renkleriUygula();
    FinNotTuru tur_;
    Ikon simge_;
    QLabel *ikon_;
    QLabel *metin_;
};

// A form's general error line: a danger note named "genelHata", hidden until it is given a text.
FinNot *finGenelHataNotu(QWidget *ust);

// Takes every widget out of w's layout to be built again; they go at the next turn, hidden
// meanwhile (one of them may be sending the signal that asked for it).
void finBosalt(QWidget *w);

// One of a list row's small icon buttons (its actions), in its colour; without an action it does
// nothing.
DpxParca finSatirDugmesi(Ikon simge, std::function<void()> eylem, QString ipucu, QRgb renk);

// In place of a list's content: a spinner with no error; the missing-right card for a 403 (with
// redText for the server's bare refusal sentence); a grey server symbol for a route this server
// lacks; otherwise the error in red. tekrar: "Tekrar dene", when given.
DpxDurumKarti *finDurumKarti(std::exception_ptr hata, std::function<void()> tekrar, const QString &redMetni,
                             QWidget *ust = nullptr);

// An amount field: digits, "." and "," (and "-" when negatives are allowed), right-aligned with
// "₺" after it, read by the kit's one reader (finTutarKurali); leaving it writes a readable amount
// back grouped with its two decimals ("1.250,00", finTutarAlanMetni).
class FinTutarAlani : public DpxGirdi {
    Q_OBJECT
public:
    FinTutarAlani(QString metin, bool eksiOlabilir, std::function<void(const QString &)> degisti,
                  QWidget *ust = nullptr);

    // Puts the line of what will be saved under the field in its captioned box.
    DpxSayiSatiri *satirKoy(DpxAlan *alan);
    // The unit the line shows ("₺", or a foreign currency's code).
    void birimAyarla(const QString &birim);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    std::function<void(const QString &)> degisti_;
    bool eksi_;
    QPointer<DpxSayiSatiri> satir_;
};

// An open write of a window on the modules' one uncertain band: what happened is not known; only
// "stored" ("kaydedilmis") or the same write again under its id ("yenidenGonder").
BelirsizBant *finBelirsizBant(std::function<void()> kaydedildi, std::function<void()> yeniden, QWidget *ust);
// The band's text (with where to look: the list behind was read again); an empty one hides it.
void finBandiGoster(BelirsizBant *bant, const QString &metin, bool mesgul);

} // namespace tarvix
