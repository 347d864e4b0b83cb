#pragma once

// What every write dialog of the invoice module shares: the button row ("Vazgeç" and the main
// action), the plain yes/no question, the note field with its counter, and the base of a dialog
// that writes once under its request id (busy, error and warning, the frame that refuses to close
// while a request runs).

#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_form_alanlari.h"
#include "app/kit/ikon.h"

#include <QPointer>
#include <QRgb>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class FatNot;
class FatPencereKabugu;
class IkonEtiketi;
class Kapsayici;

// The two buttons of a dialog's row, in this order: "Vazgeç" (outlined, closes without a result)
// and the main action (filled, red when tehlike). While busy both are off and the main one turns a
// mark in place of its label; without an action the main one is off too.
struct FatDugmeler {
    DpxDugme *vazgec = nullptr;
    DpxDugme *ana = nullptr;
    void ayarla(bool mesgul, std::function<void()> eylem) const;
};
FatDugmeler fatDugmeler(const QString &etiket, bool tehlike = false, bool vazgecOdakli = false);

// A plain question in the dialog frame: the text and "Vazgeç" (holding the focus, so Enter right
// after it opens answers no) beside the blue confirm button. True only for the confirm button; a
// click outside answers no.
QCoro::Task<bool> fatOnayIste(QWidget *baglam, QString baslik, QString metin, QString onayEtiketi);

// A note's text field: several lines that grow from enAz to enCok visible lines, at most azami
// characters (what goes past is cut), and the counter "n / azami" under it. Esc pressed without
// modifiers is reported and goes no further.
class FatNotAlani : public QWidget {
    Q_OBJECT
public:
    FatNotAlani(int azami, int enAz, int enCok, const QString &ipucu = {}, QWidget *ust = nullptr);

    QString metin() const;
    void metinAyarla(const QString &metin);
    QPlainTextEdit *editor() const { return editor_; }
    QString sayacMetni() const;
    void odaklan();

Q_SIGNALS:
    void esc();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void degisti();

    int azami_, enAz_, enCok_;
    QPlainTextEdit *editor_;
    QLabel *sayac_;
};

// A row the user chooses in a dialog (a stock type, an account): a rounded box with a grey border,
// a blue border on light blue while it is the chosen one. A click chooses it unless it is off.
class FatSecimSatiri : public QWidget {
    Q_OBJECT
public:
    explicit FatSecimSatiri(std::function<void()> sec, QWidget *ust = nullptr);
    virtual void ayarla(bool secili, bool etkin);
    bool secili() const { return secili_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> sec_;
    bool secili_ = false;
    bool etkin_ = true;
};

// A choice row led by a round mark, filled and blue while it is the chosen one (the stock type,
// the GİB answer); what follows the mark goes into dizi(). The row is dikeyBosluk from its box
// above and below.
class FatDaireliSecim : public FatSecimSatiri {
    Q_OBJECT
public:
    FatDaireliSecim(std::function<void()> sec, int dikeyBosluk, QWidget *ust = nullptr);
    void ayarla(bool secili, bool etkin) override;

protected:
    QHBoxLayout *dizi() const { return dizi_; }

private:
    QHBoxLayout *dizi_;
    IkonEtiketi *daire_;
};

// The base of a dialog that writes: its session, one request id per content, busy, the error and
// the warning under its fields and the button row. A subclass builds its body into govdeDizi(),
// calls notlariEkle() where the notices go, and says what the main button does in eylem().
// An editor (Cerceve::duzenleyici) is the editor frame in this header's dress: its fields by key
// show a refused save's errors (alanlar(), fed from the error's hatalar()), Ctrl+S runs the main
// action unless busy, and while kirli() the "Vazgeç" and Esc ask the form window's leave question
// (formPenceresiBekcisi) before what was typed is dropped; nothing closes it while busy.
class FatYazmaPenceresi : public QWidget {
    Q_OBJECT
public:
    struct Cerceve {
        QString baslik{};
        QString altBaslik{};
        Ikon simge{};
        QRgb renk = 0;
        int genislik = 440;
        QString etiket{}; // the main button's
        bool tehlike = false;
        bool vazgecOdakli = false;
        bool duzenleyici = false;
    };

    FatYazmaPenceresi(Kapsayici &oturum, Cerceve cerceve, QWidget *ust = nullptr);

    // Shows the dialog framed over baglam's window (a click outside does not close it); ends
    // with the value it was closed with, none for "Vazgeç".
    static QCoro::Task<QVariant> ac(QWidget *baglam, FatYazmaPenceresi *pencere);
    // The same, true only when the dialog closed with true (its write done).
    static QCoro::Task<bool> acTamamMi(QWidget *baglam, FatYazmaPenceresi *pencere);

    bool mesgul() const { return mesgul_; }
    const QString &hata() const { return hata_; }
    const QString &uyari() const { return uyari_; }
    const FatIstemci::Kimlik &kimlik() const { return kimlik_; }
    const FatDugmeler &dugmeler() const { return dugmeler_; }
    FatPencereKabugu *kabuk() const;
    // The inputs differ from what the dialog opened with (an editor's close asks then).
    virtual bool kirli() const { return false; }
    const DpxFormAlanlari &alanlar() const { return alanlar_; }

protected:
    QVBoxLayout *govdeDizi() const { return dizi_; }
    void notlariEkle();
    void mesgulAyarla(bool mesgul);
    void hataAyarla(const QString &hata);
    void uyariAyarla(const QString &uyari);
    DpxFormAlanlari &alanlar() { return alanlar_; }
    // "Vazgeç" by another way (Esc in a field that keeps the key): an editor asks first.
    void kapatIste();
    // The main button's action now; empty leaves it off.
    virtual std::function<void()> eylem() = 0;
    // Busy or the inputs changed: the buttons and the subclass's own parts follow.
    virtual void yenile();
    // The question before a write (fatOnayIste), one at a time: true only when the user agreed and
    // the dialog still stands; while it is open soruyor() holds.
    QCoro::Task<bool> onayla(QString soru, QString metin, QString onayEtiketi);
    bool soruyor() const { return soruyor_; }
    // A toast over the window, then closes with sonuc.
    void bitir(const QString &mesaj, const QString &alt, const QVariant &sonuc = true);
    // The main button's action calling the subclass's f while the dialog lives.
    template <typename P> std::function<void()> eylemi(QCoro::Task<> (P::*f)()) {
        QPointer<P> ben(static_cast<P *>(this));
        return [ben, f] {
            if (ben)
                (ben.data()->*f)();
        };
    }
    // One write under kimlik, the editor's one save (FormKaydi over the window's state): nothing
    // while a write runs; else the notices cleared and the dialog busy while it runs; once done the
    // invoice views reload, an open outcome shows as the warning and a refusal as the error. None
    // when nothing was sent or the dialog went meanwhile (nothing of it may be touched then).
    template <typename T>
    QCoro::Task<std::optional<FatYazmaSonucu<T>>> yazmaCalistir(QString kimlik,
                                                                std::function<QCoro::Task<T>(QString)> yaz,
                                                                std::function<QCoro::Task<bool>()> dogrula) {
        return yazmaCalistir<T>(std::move(kimlik), {std::move(yaz), std::move(dogrula)});
    }
    // The same, the warning of an open outcome worded by what the check read (olumlu, olumsuz:
    // "silindi", "silinmedi").
    template <typename T>
    QCoro::Task<std::optional<FatYazmaSonucu<T>>>
    yazmaCalistir(QString kimlik, FatDenetliYazma<T> yazma, QString olumlu = QStringLiteral("kaydedildi"),
                  QString olumsuz = QStringLiteral("kaydedilmedi")) {
        using Kayit = FormKaydi<FatYazmaSonucu<T>, FatHata>;
        QPointer<FatYazmaPenceresi> ben(this);
        auto son = std::make_shared<std::optional<FatYazmaSonucu<T>>>();
        typename Kayit::Yazma gonderim = [ben, yazma, kimlik, son] {
            if (ben)
                ben->notlariTemizle();
            return fatFormYazmasi<T>(yazma, kimlik, son);
        };
        // An open outcome is the warning, worded by its read-back; a refusal the error.
        typename Kayit::Ayar ayar;
        ayar.reddet = [ben, son, olumlu, olumsuz](const QString &metin, const std::optional<FatHata> &) {
            if (!ben)
                return;
            if (*son && (*son)->belirsiz)
                ben->uyariAyarla((*son)->belirsizMetni(olumlu, olumsuz));
            else
                ben->hataAyarla(metin);
            ben->yenile();
        };
        QCoro::Task<typename Kayit::Sonuc> gorev =
            Kayit::kaydet(*durum_, std::move(gonderim), std::move(ayar));
        const typename Kayit::Sonuc s = co_await std::move(gorev);
        if (!ben || s.gonderilmedi || !*son)
            co_return std::nullopt;
        if (s.sonuc)
            yazildi();
        co_return **son;
    }

    Kapsayici &oturum_;
    FatIstemci::Kimlik kimlik_;

private:
    void notlariTemizle();
    // A write done: the invoice views read it.
    void yazildi();

    Cerceve cerceve_;
    bool mesgul_ = false;
    // The editor's state the one save runs on; its busy flag is the dialog's.
    DpxFormDurumu *durum_ = nullptr;
    bool soruyor_ = false;
    QString hata_, uyari_;
    QVBoxLayout *dizi_;
    FatNot *hataNotu_;
    FatNot *uyariNotu_;
    FatDugmeler dugmeler_;
    DpxFormAlanlari alanlar_;
    std::function<void()> kapatIste_;
    QPointer<FatPencereKabugu> kabuk_;
};

} // namespace tarvix
