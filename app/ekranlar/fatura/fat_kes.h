#pragma once

// Issuing an invoice without a window: the form's values read into the draft, its checks, and the
// two requests. The preview may fail in any way (nothing is issued by it). The issue is sent once
// under its request id and its outcome is one of: issued, queued, issued without a usable answer,
// refused, or uncertain. Uncertain is every answer that may hide an issued invoice: no answer, a
// time-out, a lost connection after sending, any 5xx, a 2xx or 3xx that is no envelope, a 409
// saying the same request is still running. Such an outcome is retried only by the user, with the
// same draft, token and id: the server recognises the repetition and answers the first result.

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/features/faturalar/invoice_draft.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
struct HttpYanit;

// A typed quantity or price by the kit's one reader, four decimals: "1.234,5" → 1234.5, "1.250"
// → 1250; a text it refuses or asks about gives 0, which the draft's check refuses.
double fatSayi(const QString &metin);
// The rules the line's fields are read and explained by (the reader's line under each): the
// quantity with four decimals, the unit price as lira with four.
DpxSayiKurali fatMiktarKurali();
DpxSayiKurali fatFiyatKurali();

// The unit codes and VAT rates the form offers, in order.
const QStringList &fatBirimKodlari();
const QList<double> &fatKdvOranlari();

struct FatKalemGirdisi {
    QString ad{};
    QString miktar = QStringLiteral("1");
    QString fiyat{};
    QString birim = QStringLiteral("ADET");
    double kdv = 20;

    // fatSayi(miktar) × fatSayi(fiyat) × (1 + kdv / 100).
    double tahmin() const;
    // Why the typed quantity or unit price does not read ("birim fiyat “12.50” iki türlü
    // okunabilir: …"); none when both read or are empty.
    std::optional<QString> okumaHatasi() const;
};

struct FatFaturaGirdisi {
    QString vkn{}, unvan{}, daire{}, il{}, ilce{}, adres{}, eposta{}, telefon{}, notu{};
    QDate tarih{};
    QList<FatKalemGirdisi> kalemler{};

    // The tax number's digits; 10 of them make a corporate buyer.
    QString vknRakamlari() const;
    bool kurumsal() const { return vknRakamlari().size() == 10; }
    double tahminiToplam() const;
    // The first failed rule's message: the recipient's, then the first named line whose typed
    // quantity or price does not read (named with the reader's reason), then the draft's.
    std::optional<QString> hatasi() const;
    // The draft: the digits, the trimmed texts, the date as YYYY-MM-DD and the lines whose name
    // is not blank, in order.
    InvoiceDraft taslak() const;
};

// The first failed rule's message, or none: the recipient's (fatAliciHatasi), then the lines'.
std::optional<QString> fatTaslakHatasi(const InvoiceDraft &taslak, bool kurumsal);
std::optional<QString> fatAliciHatasi(const InvoiceDraft &taslak, bool kurumsal);

// What one issue request came to.
struct FatKesSonucu {
    enum class Tur { kesildi, kuyrukta, dogrulanamadi, reddedildi, belirsiz };
    Tur tur = Tur::belirsiz;
    InvoiceIssueResult sonuc{};
    QString mesaj{};     // the envelope's message, or the failure's text
    bool tekrar = false; // the server had issued it before: this is the first result again
    std::optional<int> durum{};
    QString kod{}; // the server's code of a refusal ("data"."kod" or "kod"), lower-cased

    static FatKesSonucu yanittan(const HttpYanit &yanit);
};

// One issue as the user accepted it: the draft, its preview's token and the id made for them.
struct FatKesDenemesi {
    InvoiceDraft taslak{};
    QString token{};
    QString kimlik{};
};

// The draft and token an issue body holds (InvoiceDraft::toJson with its token), as a pending
// issue keeps it across a restart; none for a body that is no issue.
std::optional<std::pair<InvoiceDraft, QString>> fatKesGovdesiniOku(const Json &govde);

class FatKesIstemci {
public:
    explicit FatKesIstemci(HttpClient &istemci);

    // Tests shorten the wait for an answer; otherwise the shared client's defaults apply.
    void alimSuresiAyarla(std::chrono::milliseconds sure) { alimSuresi_ = sure; }

    // POST "/faturalar/onizleme" with the draft without a token. Throws ApiException, or
    // InvoicePreviewOkunamadi for a preview it cannot read.
    QCoro::Task<InvoicePreview> onizle(InvoiceDraft taslak);
    // POST "/faturalar/kes" with the draft and its token, the id in "X-Istek-Kimligi"; never
    // throws for what the server or the network did.
    QCoro::Task<FatKesSonucu> kes(FatKesDenemesi deneme);
    // The same with the issue body as it was stored (the draft with its token).
    QCoro::Task<FatKesSonucu> kes(Json govde, QString kimlik);

private:
    ModulAktarim aktarim_;
    std::optional<std::chrono::milliseconds> alimSuresi_;
};

} // namespace tarvix
