#pragma once

#include "app/kit/dpx_ac_satiri.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QKeyEvent;

namespace tarvix {

class AcListe;
class AcListeModeli;
class DpxGirdi;

// What a DpxOtomatik<T> is made with.
template <class T> struct DpxOtomatikAyari {
    QString metin{}; // initial text of the field
    QString ipucu{};
    // The search: the trimmed text in, the results out; it may throw. Give a coroutine function
    // that takes its arguments by value (or a lambda that calls one), never a capturing lambda
    // that is itself a coroutine.
    std::function<QCoro::Task<QList<T>>(QString)> ara{};
    std::function<DpxAcSatiri(const T &)> satir{}; // how a result row looks
    std::function<void(const T &)> secildi{};      // a result was picked
    std::function<void()> degisti{};               // each user edit, before any search
    int enAzUzunluk = 2;
    std::chrono::milliseconds bekleme{300};
    bool saltOkunur = false; // never searches
};

// Everything of the autocomplete field apart from the result type: the pause, the search
// counter that drops stale answers, the list and the keys.
class DpxOtomatikTaban : public QWidget {
    Q_OBJECT
public:
    ~DpxOtomatikTaban() override;

    DpxGirdi *girdi() const { return girdi_; }
    bool listeAcik() const { return listeAcik_; }
    int vurgulu() const;
    // Results are held from an accepted answer until the list closes (an empty answer too).
    bool sonucVar() const { return sonucVar_; }
    int satirSayisi() const;
    // The list while it exists (it is made the first time it is shown).
    AcListe *liste() const;

protected:
    DpxOtomatikTaban(const QString &metin, const QString &ipucu, std::function<void()> degisti,
                     int enAzUzunluk, std::chrono::milliseconds bekleme, bool saltOkunur, QWidget *parent);

    // Starts the search for the trimmed text; no is the search counter's value for it.
    virtual void aramayiBaslat(QString metin, int no) = 0;
    // Picks the result at sira: the implementation closes the list, then reports.
    virtual void sonucuSec(int sira) = 0;
    virtual void sonuclariBirak() = 0;

    bool guncelMi(int no) const { return no == sayac_; }
    void sonuclariGoster(QList<DpxAcSatiri> satirlar);
    // Closes the list and makes any search still running stale.
    void kapat();
    // Closing the user asked for (Escape, a pick, leaving the field): a search still waiting
    // for its pause is dropped too, so the list does not come back by itself a moment later.
    void kullaniciIcinKapat();

    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void yazildi(const QString &metin);
    void duraklamaBitti();
    bool tusIsler(const QKeyEvent *olay) const;
    void tus(const QKeyEvent *olay);
    void listeyiYerlestir();
    void izle(bool izlensin);

    DpxGirdi *girdi_;
    AcListeModeli *model_;
    QPointer<AcListe> liste_;
    QList<QPointer<QWidget>> izlenenler_; // the field and its ancestors while the list is open
    QTimer duraklama_;
    std::function<void()> degisti_;
    int enAzUzunluk_;
    QString bekleyen_;
    int sayac_ = 0;
    bool sonucVar_ = false;
    bool listeAcik_ = false;
};

// The search-as-you-type field: the user types, the search runs after a pause, the results
// drop down under the field to be picked with the mouse or Up/Down/Enter; Escape closes them.
// Only the answer of the latest search is shown, and only if nothing closed the list since it
// started. The field never writes a pick into its text itself: that is the pick callback's
// business.
template <class T> class DpxOtomatik : public DpxOtomatikTaban {
public:
    using Ayar = DpxOtomatikAyari<T>;

    explicit DpxOtomatik(Ayar ayar, QWidget *parent = nullptr)
        : DpxOtomatikTaban(ayar.metin, ayar.ipucu, std::move(ayar.degisti), ayar.enAzUzunluk, ayar.bekleme,
                           ayar.saltOkunur, parent),
          ara_(std::move(ayar.ara)), satir_(std::move(ayar.satir)), secildi_(std::move(ayar.secildi)) {}

    const QList<T> &sonuclar() const { return sonuclar_; }

protected:
    void aramayiBaslat(QString metin, int no) override { aramaYap(std::move(metin), no); }

    void sonucuSec(int sira) override {
        if (sira < 0 || sira >= sonuclar_.size())
            return;
        const T secilen = sonuclar_.at(sira);
        const auto secildi = secildi_;
        kullaniciIcinKapat();
        if (secildi)
            secildi(secilen);
    }

    void sonuclariBirak() override { sonuclar_.clear(); }

private:
    QCoro::Task<> aramaYap(QString metin, int no) {
        QPointer<DpxOtomatikTaban> ben(this);
        const auto arama = ara_;
        std::optional<QList<T>> sonuc;
        try {
            if (arama)
                sonuc = co_await arama(metin);
            else
                sonuc.emplace();
        } catch (...) {
            // A failed search only closes the list; the user sees no message.
        }
        if (!ben || !guncelMi(no))
            co_return;
        if (!sonuc) {
            kapat();
            co_return;
        }
        sonuclar_ = std::move(*sonuc);
        QList<DpxAcSatiri> satirlar;
        satirlar.reserve(sonuclar_.size());
        for (const T &s : sonuclar_)
            satirlar.append(satir_ ? satir_(s) : DpxAcSatiri{});
        sonuclariGoster(std::move(satirlar));
    }

    std::function<QCoro::Task<QList<T>>(QString)> ara_;
    std::function<DpxAcSatiri(const T &)> satir_;
    std::function<void(const T &)> secildi_;
    QList<T> sonuclar_;
};

} // namespace tarvix
