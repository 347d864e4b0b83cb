#pragma once

#include "app/ekranlar/kargo/kargo_sablon_firma.h"

#include <QWidget>

class QLabel;

namespace tarvix {

class EtiketOnizleme;
class Kapsayici;
class OtoEtiketDenetleyici;

// The automatic screen's firm card "Firma ayarları": the firm-wide switch behind its question,
// the channel chips, the look-back days, "Vazgeç" and "Kaydet" by the card's edits (kept until a
// save succeeds or the user cancels), read-only without "yazabilir". Drawn again only when the
// settings, the busy key or the edits changed.
class FirmaAyarlariKarti : public QWidget {
    Q_OBJECT
public:
    FirmaAyarlariKarti(Kapsayici &oturum, OtoEtiketDenetleyici &d, QWidget *ust = nullptr);

    FirmaAyarDuzeni &duzen() { return duzen_; }
    // The actions behind the switch and "Kaydet" (tests start them as a click would).
    QCoro::Task<> aktifYap(bool deger);
    QCoro::Task<> kaydet();
    void ciz();

private:
    QString imza() const;

    Kapsayici &oturum_;
    OtoEtiketDenetleyici &d_;
    FirmaAyarDuzeni duzen_;
    QString imza_;
};

// The automatic screen's template card "Şablon": the template automatic printing uses, drawn over
// a sample label, with the way into the editor.
class SablonOzetKarti : public QWidget {
    Q_OBJECT
public:
    SablonOzetKarti(Kapsayici &oturum, OtoEtiketDenetleyici &d, QWidget *ust = nullptr);
    void ciz();

private:
    Kapsayici &oturum_;
    OtoEtiketDenetleyici &d_;
    EtiketOnizleme *onizleme_ = nullptr;
    QLabel *baslik_ = nullptr;
};

} // namespace tarvix
