#pragma once

// A quote's lines and the server's totals. The client never computes an amount: it shows the
// server's figures and takes the new line and totals from each line write's answer.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace tarvix {

// The server's calculation of one line.
struct TeklifSatirHesap {
    bool dahil = true; // counts in the totals (an unselected optional line does not)
    QString para;
    QString periyot;
    double periyotAdet = 1;
    double miktar = 0;
    double brut = 0, iskonto = 0, net = 0;
    double kdvOrani = 0;
    double kdv = 0, toplam = 0;
    double tekrarNet = 0; // the recurring net amount

    static TeklifSatirHesap json(const Json &m);
};

// One line, kept as the server's map with lenient views on it.
class TeklifKalem {
public:
    // The keys whose change makes the line's own calculation and profit stale.
    static const QList<const char *> &ticariAnahtarlar();

    TeklifKalem() = default;
    explicit TeklifKalem(Json harita);

    const Json &json() const { return *m_; }

    qint64 id() const;
    qint64 sira() const;
    QString kalemTipi() const;
    QString urunAdi() const;
    QString serbestMetin() const; // the text of a text line
    QString urunKodu() const;
    QString aciklama() const;
    QString birim() const;       // "Adet" when empty
    double miktar() const;       // 1 when the key is absent
    double fiyat() const;        // the unit price
    double alisFiyati() const;   // the purchase price
    double iskontoOrani() const; // percent
    double kdvOrani() const;     // percent
    QString paraBirimi() const;  // "para_birimi", else "fiyat_turu", else "TRY"; normalised
    QString periyot() const;
    double periyotAdet() const; // 1 when it reads 0 or less
    bool opsiyonel() const;
    bool vergiDahil() const;    // the price includes VAT
    QString urunKaynak() const; // "manuel" when empty
    bool gorselKaldirildi() const;
    QString gorselUrl() const; // empty once the image was removed
    // The server's profit in percent: "kar_yuzde" of a non-empty "kar" block, when present.
    std::optional<double> sunucuKarYuzdesi() const;
    // A line with amounts whose price is 0 or less.
    bool fiyatEksik() const;
    // The line's own calculation ("hesap", else "satir") over its own values; none when empty.
    std::optional<TeklifSatirHesap> gomuluHesap() const;

    // By position ("sira"), then id.
    static bool karsilastir(const TeklifKalem &a, const TeklifKalem &b);
    // A copy with the patch laid over; a commercial key drops the calculation and profit, a new
    // purchase price the profit.
    TeklifKalem ile(const Json &yama) const;

private:
    static std::shared_ptr<const Json> bos();

    // Shared: a document of thousands of lines is copied on every change, each line for nothing.
    std::shared_ptr<const Json> m_ = bos();
};

// The lines sorted by karsilastir.
void tklSirala(QList<TeklifKalem> &kalemler);
// Every object of a list (or of an object's values) as a line, sorted.
QList<TeklifKalem> tklKalemler(const Json &v);
// The highest line discount in percent, text and heading lines aside; never below 0.
double tklEnYuksekIskonto(const QList<TeklifKalem> &kalemler);

// The totals of one currency.
struct TeklifParaToplami {
    struct Kirilim {
        double oran = 0, matrah = 0, kdv = 0;
    };
    QString para;
    double brut = 0, iskonto = 0, net = 0, kdv = 0, toplam = 0;
    QList<Kirilim> kdvKirilim{}; // by rate

    static TeklifParaToplami json(const QString &para, const Json &m);
};

// One recurring amount: a currency, a period and the amount.
struct TeklifTekrar {
    QString para;
    QString periyot;
    double tutar = 0;
    double adet = 0;
    double yillik = 0;
};

// The server's totals of a document.
struct TeklifHesap {
    QList<TeklifParaToplami> para;      // by currency code
    QList<TeklifParaToplami> opsiyonel; // unselected optional lines, not in the totals
    QList<TeklifTekrar> tekrarlayan;
    QList<TeklifSatirHesap> satirlar;                // by position, or
    QHash<qint64, TeklifSatirHesap> satirlarKimlige; // by line id
    Json sayac = Json::object();

    // The "hesap" block over the ids of the document's lines in order.
    static TeklifHesap json(const Json &v, const QList<qint64> &kalemIdleri);
    // A line's calculation: by id when the server keyed them so, else by position.
    std::optional<TeklifSatirHesap> satir(qsizetype konum, qint64 id) const;
    bool bos() const;
};

// The answer of a line write.
struct TeklifKalemSonucu {
    std::optional<TeklifKalem> kalem;           // the saved line
    std::optional<TeklifHesap> hesap;           // the new totals
    std::optional<QList<TeklifKalem>> kalemler; // every line, when the server sent them

    // The content and the ids the totals follow when the answer carries no line list.
    static TeklifKalemSonucu json(const Json &icerik, const QList<qint64> &kalemIdleri);
};

QList<qint64> tklKalemIdleri(const QList<TeklifKalem> &kalemler);

} // namespace tarvix
