#pragma once

// The web store's shipping rules as the rules card edits them, without widgets: the form filled
// from the server's data, its comparable state, the differences against the state it was filled
// with (the save body holds only those), and the checks before a save.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct KgFirma {
    qint64 id = 0;
    QString baslik;
    bool durum = false;
    QString takip;
};

struct KgFarklar {
    int sayi = 0;
    Json govde = Json::object();
};

struct KgKayitHatasi {
    QString baslik;
    QString mesaj;
};

// The style keys of the basket strip and counter, in the drop-down's order, with their labels.
const QList<std::pair<QString, QString>> &kgStiller();
const QList<std::pair<QString, QString>> &kgBoyutlar();

// An amount as its field's text: 0 empty, a whole number its digits, else the shortest decimal
// text; "," as the decimal point (79.9 → "79,9", 750 → "750").
QString kgGiris(double x);

class KgKurallarFormu {
public:
    // Fills the form from a data object and takes the snapshot.
    void doldur(const Json &veri);
    // Takes the server's data as the snapshot and keeps the fields as they stand: after a save
    // whose answer was lost, what the server now holds counts as saved and the rest stays an edit.
    void tabanAl(const Json &veri);
    bool dolu() const { return veri_.has_value(); }
    const Json &veri() const { return *veri_; }
    bool bagli() const;
    bool desiSistemi() const;
    bool kuralVar() const;
    bool gosterimVar() const;
    bool firmalarVar() const;
    QString blokHatasi(const char *blok) const;

    // The form's state.
    bool sistem = false, sabit = false, limitAcik = false, urunDetay = false;
    bool sepet = false, sayac = false;
    QString sepetRenk, sepetBoyut, sayacRenk;
    QString ucret, limit;
    QList<KgFirma> firmalar;

    Json formHal() const;
    KgFarklar farklar() const;
    // The first check that fails, in the order fee, threshold, tracking addresses.
    std::optional<KgKayitHatasi> kayitHatasi(const KgFarklar &f) const;
    // Whether the save turns shipping charges off, which asks first.
    bool kapatiyor(const KgFarklar &f) const;
    // The text of that question.
    QString kapatmaMetni() const;

private:
    std::optional<Json> veri_;
    Json anlik_;
};

} // namespace tarvix

#include <QObject>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

namespace tarvix {

class AzIstemci;

// The rules card without its window: its own load, the save of the differences with the checks
// and the question before shipping charges go off, the discard.
class KgKurallarDenetleyici : public QObject {
    Q_OBJECT
public:
    struct Sorular {
        std::function<void(const QString &baslik, const QString &mesaj)> hata;
        std::function<void(const QString &metin)> bildirim;
        std::function<QCoro::Task<bool>(QString baslik, QString dugme, QString metin, bool tehlike)> onay;
        // After a save: the host reads its page again.
        std::function<void()> kaydedildi;
    };

    KgKurallarDenetleyici(AzIstemci &istemci, Sorular sorular, QObject *ust = nullptr);

    KgKurallarFormu &form() { return form_; }
    const KgKurallarFormu &form() const { return form_; }
    const QString &yuklemeHatasi() const { return yuklemeHatasi_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    // "Değişiklik yok", or "<n> değişiklik kaydedilmedi".
    QString degisiklikMetni() const;
    // A field, flag or choice changed: the header's count follows.
    void formDegisti() { Q_EMIT degisti(); }

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();
    void vazgec();

Q_SIGNALS:
    void degisti();

private:
    static bool belirsiz(const std::exception_ptr &hata);
    // The rules as the server holds them now, or the read's failure.
    QCoro::Task<std::pair<Json, std::exception_ptr>> kurallariOku();
    QCoro::Task<> sonucuOku(std::exception_ptr yazmaHatasi);
    void kaydedildiBildir();

    AzIstemci &istemci_;
    Sorular sorular_;
    KgKurallarFormu form_;
    QString yuklemeHatasi_;
    bool kaydediliyor_ = false;
};

} // namespace tarvix
