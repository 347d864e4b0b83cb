#pragma once

#include "app/kit/dpx_form_alanlari.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_pencere.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

class QLabel;

namespace tarvix {

// An editor in a window, the window's counterpart of a page's DpxFormCercevesi: the window frame
// (title, ×, the body, "Vazgeç" and the primary action with its busy label) with the form's
// state. The fields by key show a refused save's errors (alanHatalariAyarla, fed from
// modulAlanHatalari); Ctrl+S anywhere in the window (and Ctrl+Enter where asked) and the primary
// action ask for the save unless one runs. In a dialog the keys sit on its layer, which holds
// this window alone: they still work once the focus has fallen there from a control drawn again.
// The × and "Vazgeç" ask to close. Closing (Esc too, through kapatilabilir as the dialog's close
// permission) is refused while a save runs and, while the form is dirty, goes through the close
// guard the opener set (the leave guard's question: formPenceresiAc in
// app/ekranlar/ortak/form_penceresi.h). bitir hands the result back once; the caller's coroutine
// gets it from the dialog. The rules are the editor's own state (DpxFormDurumu), shared with
// the page and the card beside a list.
class DpxFormPenceresi : public DpxPencere {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik;
        QWidget *govde = nullptr; // taken over
        qreal enFazlaGenislik = 560;
        QString birincilEtiket = QStringLiteral("Kaydet");
        QString mesgulEtiket = QStringLiteral("Kaydediliyor…");
        // Ctrl+Enter saves as well as Ctrl+S (windows whose users learnt that key).
        bool ctrlEnterKaydeder = false;
        // As the window frame's (DpxPencere::Ayar).
        QString altBaslik{};
        bool mesgulCubugu = false;
    };
    // Given a close, true when the window may close now; else false, and the close run later
    // when the user agreed.
    using KapatmaBekcisi = DpxFormDurumu::KapatmaBekcisi;

    explicit DpxFormPenceresi(Ayar ayar, QWidget *ust = nullptr);
    ~DpxFormPenceresi() override;

    // The fields: see DpxFormAlanlari.
    void alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster);
    void alanKaydet(const QString &anahtar, DpxAlan *alan);
    // The errors by key, each under its field, every other field's taken away; gives back those
    // no field took (the window shows them as its general error).
    QList<std::pair<QString, QString>> alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar);
    void alanHatasiKaldir(const QString &anahtar);
    QList<std::pair<QString, QString>> alanHatalari() const { return durum_->alanHatalari(); }
    std::optional<QString> alanHatasi(const QString &anahtar) const { return durum_->alanHatasi(anahtar); }

    // A save runs: the buttons do nothing, the primary one shows its busy label, nothing closes.
    void mesgulAyarla(bool mesgul) { durum_->mesgulAyarla(mesgul); }

    // Dirty: the flag, or a function asked whenever it matters (the values against the ones the
    // window opened with).
    void kirliAyarla(bool kirli);
    void kirliIslevAyarla(std::function<bool()> kirliMi) { durum_->kirliIslevAyarla(std::move(kirliMi)); }
    bool kirli() const;

    void kapatmaBekcisiAyarla(KapatmaBekcisi bekci) { durum_->kapatmaBekcisiAyarla(std::move(bekci)); }
    // May the window close now (the dialog's close permission, Esc): never while a save runs or
    // once the result is given; a dirty form asks its guard and closes once the user agreed.
    bool kapatilabilir();
    // × and "Vazgeç": closes with no result when allowed.
    void kapatIste();
    // The save is done: closes with the result, once; later calls do nothing.
    void bitir(const QVariant &sonuc = true);
    bool bitti() const { return durum_->bitti(); }

    // The outcome line under the body (what a refused save said that no field took); none takes
    // it away.
    void sonucAyarla(const std::optional<QString> &sonuc);
    const std::optional<QString> &sonuc() const { return durum_->sonuc(); }
    // The editor's state, shared with the other hosts (the helpers that show a refused save).
    DpxFormDurumu &durum() const { return *durum_; }

Q_SIGNALS:
    void kaydetIstendi();

protected:
    bool event(QEvent *olay) override;

private:
    void tuslariKur();
    void sonucuCiz();

    bool ctrlEnterKaydeder_ = false;
    DpxFormDurumu *durum_;
    QLabel *sonucEtiketi_ = nullptr;
};

} // namespace tarvix
