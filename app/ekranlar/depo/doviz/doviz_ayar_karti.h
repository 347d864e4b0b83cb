#pragma once

#include "app/ekranlar/depo/doviz/doviz_denetleyici.h"
#include "app/ekranlar/depo/doviz/doviz_kayitlari.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

class DpxAnahtar;
class DpxDugme;
class DpxGirdi;
template <class T> class DpxSecici;

// "Kur Ayarları": the automatic update, the rate kind, margin, rounding, brake threshold and a
// manual rate per currency. Its edits stay until "Ayarları Kaydet" hands them to the screen as
// one settings map; the screen makes a new card when the saved settings change, so a reload with
// the same saved settings keeps what the user typed. Without a save action it only shows.
class DovizAyarKarti : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(bool)> otomatik{};
        std::function<void(Json)> kaydet{};
    };

    DovizAyarKarti(const DovizSayfasi &sayfa, bool mesgul, Eylemler eylemler, QWidget *ust = nullptr);
    ~DovizAyarKarti() override;

    // The identity of the saved settings the card was made from.
    static QString kimlik(const DovizAyari &ayar);

    // What a reload changes without touching the edits: the saved automatic switch, the last sync.
    void sayfaAyarla(const DovizSayfasi &sayfa);
    void mesgulAyarla(bool mesgul);

    bool saltOkunur() const { return !eylemler_.kaydet; }
    DovizAyarGirdisi girdi() const;
    void kaydet();
    void elleAyarla(const QString &kod, bool acik);

    DpxAnahtar *otomatikAnahtari() const { return otomatik_; }
    DpxSecici<QString> *kurTuruSecici() const { return kurTuruSecici_; }
    DpxSecici<QString> *yuvarlamaSecici() const { return yuvarlamaSecici_; }
    DpxGirdi *marj() const { return marj_; }
    DpxGirdi *fren() const { return fren_; }
    DpxGirdi *elleGirdisi(const QString &kod) const;
    DpxAnahtar *elleAnahtari(const QString &kod) const;
    DpxDugme *kaydetDugmesi() const { return kaydet_; }
    QLabel *senkronSatiri() const { return senkron_; }

private:
    struct Elle {
        QString kod;
        bool acik = false;
        DpxAnahtar *anahtar = nullptr;
        DpxGirdi *girdi = nullptr;
    };
    void kilitleriAyarla();

    Eylemler eylemler_;
    KurHaritasi tcmbSon_;
    QString kurTuru_;
    QString yuvarlama_;
    bool mesgul_;
    DpxAnahtar *otomatik_;
    DpxSecici<QString> *kurTuruSecici_;
    DpxSecici<QString> *yuvarlamaSecici_;
    DpxGirdi *marj_;
    DpxGirdi *fren_;
    QList<Elle> elle_;
    DpxDugme *kaydet_ = nullptr;
    QLabel *senkron_;
};

} // namespace tarvix
