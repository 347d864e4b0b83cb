#pragma once

#include "app/kit/dpx_form_durumu.h"
#include "app/kit/ikon.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxAlan;
class DpxDugme;

// An editor that stays on its page beside a list (a new record's card, a person's tab): the body
// of fields, the outcome line under it and the row of "Vazgeç" and the primary action, in the
// card the owner gives it. The third host of the editor's state (DpxFormDurumu) beside the page
// and the window, with the same rules: Ctrl+S and the primary action ask for the save unless one
// runs or nothing can be saved; Esc and "Vazgeç" ask to leave the input, never while a save runs,
// through the guard while the form is dirty (formKartiBekcisiKur in
// app/ekranlar/ortak/form_bekcisi.h asks the leave question), and report vazgecildi once allowed:
// the owner then fills the form again. The card itself never goes.
class DpxFormKarti : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        // Names the card "<ad>", its buttons "<ad>-kaydet" and "<ad>-vazgec", the line "<ad>-sonuc".
        QString ad = QStringLiteral("dpx-form-karti");
        QWidget *govde = nullptr; // taken over
        QString birincilEtiket = QStringLiteral("Kaydet");
        Ikon birincilSimge{};
        // None: no button, Esc still asks.
        QString vazgecEtiketi{};
        bool escVazgecer = true;
    };

    explicit DpxFormKarti(Ayar ayar, QWidget *ust = nullptr);
    ~DpxFormKarti() override;

    DpxFormDurumu &durum() const { return *durum_; }
    QWidget *govde() const { return govde_; }
    DpxDugme *birincilDugme() const { return birincil_; }
    DpxDugme *vazgecDugmesi() const { return vazgec_; }
    void birincilEtiketiAyarla(const QString &etiket);

    void alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster) {
        durum_->alanKaydet(anahtar, alan, std::move(goster));
    }
    void alanKaydet(const QString &anahtar, DpxAlan *alan) { durum_->alanKaydet(anahtar, alan); }
    QList<std::pair<QString, QString>> alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar) {
        return durum_->alanHatalariAyarla(hatalar);
    }
    std::optional<QString> alanHatasi(const QString &anahtar) const { return durum_->alanHatasi(anahtar); }
    void kirliAyarla(bool kirli) { durum_->kirliAyarla(kirli); }
    void kirliIslevAyarla(std::function<bool()> kirliMi) { durum_->kirliIslevAyarla(std::move(kirliMi)); }
    bool kirli() const { return durum_->kirli(); }
    void mesgulAyarla(bool mesgul) { durum_->mesgulAyarla(mesgul); }
    bool mesgul() const { return durum_->mesgul(); }
    void sonucAyarla(const std::optional<QString> &sonuc) { durum_->sonucAyarla(sonuc); }
    const std::optional<QString> &sonuc() const { return durum_->sonuc(); }
    // Nothing can be saved: no buttons, the keys ask nothing.
    void saltOkunurAyarla(bool saltOkunur);
    void kapatmaBekcisiAyarla(DpxFormDurumu::KapatmaBekcisi bekci) {
        durum_->kapatmaBekcisiAyarla(std::move(bekci));
    }

    // May the input be left now: never while a save runs; a dirty form asks its guard and reports
    // vazgecildi once the user agreed.
    bool kapatilabilir();
    // Esc and "Vazgeç": vazgecildi once allowed.
    void vazgecIste();

Q_SIGNALS:
    void kaydetIstendi();
    void vazgecildi();

private:
    void ciz();

    Ayar ayar_;
    DpxFormDurumu *durum_;
    QWidget *govde_;
    QLabel *sonuc_;
    QWidget *dugmeler_;
    DpxDugme *vazgec_ = nullptr;
    DpxDugme *birincil_;
};

} // namespace tarvix
