#pragma once

// The small controls every Geliver screen shares: the module header with its two tabs, the notice
// band, a label/value row, the group pill, the carrier offer card, the screens' label, the
// emptying of a layout drawn again, and glDisAc for outside links.

#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/kit/dpx_pill.h"

#include <QFont>
#include <QFrame>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLayout;

namespace tarvix {

class Kapsayici;
class DpxDugme;
class IkonEtiketi;

enum class GlBantTuru { bilgi, uyari, tehlike, basari };

// A rounded band in its kind's colours with an icon, a text (an optional bold lead-in first) and
// an optional control at its right.
class GlBant : public QFrame {
    Q_OBJECT
public:
    GlBant(GlBantTuru tur, const QString &metin, const QString &kalin = {}, QWidget *eylem = nullptr,
           QWidget *ust = nullptr);
    void metinAyarla(GlBantTuru tur, const QString &metin, const QString &kalin = {});
    QString metin() const { return metin_; }
    GlBantTuru tur() const { return tur_; }

private:
    IkonEtiketi *simge_;
    QLabel *yazi_;
    QString metin_;
    GlBantTuru tur_;
};

// The Geliver header: truck, title, subtitle, the given buttons, the tabs "Gönderiler" and (with
// ayarSekmesi) "Ayarlar".
QWidget *glBaslik(Kapsayici &oturum, const QString &secili, bool ayarSekmesi, QList<QWidget *> eylemler);

// A 118 px grey label and its value ("—" when empty), selectable.
QWidget *glBilgiSatiri(const QString &etiket, const QString &deger, bool kalin = false);

// The group's pill: its colours and icon, its name (the built-in one when ad is empty).
DpxPill::Veri glGrupPill(const QString &kod, const QString &ad);

// Whether an offer's total is covered: unknown amounts and a missing balance count as covered.
bool glBakiyeYeterli(const GlTeklif &t, const std::optional<GlBakiye> &bakiye);

// One carrier offer: carrier, "En Ucuz", "Bakiye Yetersiz", the service line, the amount and
// "Seç" (or "Bakiye Yükle" when the balance does not cover it).
class GlTeklifKarti : public QFrame {
    Q_OBJECT
public:
    GlTeklifKarti(const GlTeklif &teklif, const std::optional<GlBakiye> &bakiye, bool secilebilir,
                  std::function<void()> sec, std::function<void()> yukle, QWidget *ust = nullptr);
    DpxDugme *dugme() const { return dugme_; }

private:
    DpxDugme *dugme_;
};

// A plain label in the screens' type: dpxYazi(boyut, agirlik) in the colour renk, on one line.
QLabel *glYazi(const QString &metin, qreal boyut, QFont::Weight agirlik = QFont::Normal,
               QRgb renk = Tema::Palet::gri900);
// The same label wrapping at its width.
QLabel *glSarYazi(const QString &metin, qreal boyut, QFont::Weight agirlik = QFont::Normal,
                  QRgb renk = Tema::Palet::gri900);

// Empties a layout that is drawn again: its widgets are hidden at once (so nothing old shows
// until the event loop deletes them), nested layouts are emptied the same way.
void glBosalt(QLayout *duzen);

// Opens an outside http(s) link in the browser; anything else shows the toast "Bağlantı açılamadı"
// with the link under it. Never with the session's token: the system opens it.
void glDisAc(QWidget *baglam, const QString &baglanti);

} // namespace tarvix
