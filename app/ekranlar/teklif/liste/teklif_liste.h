#pragma once

// One page of the quote list and one revision chain, read leniently from the server's answers:
// missing or odd values become empty texts, zeros or defaults, and nothing here throws.

#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_durum.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The totals of one currency.
struct TeklifToplam {
    QString para = QStringLiteral("TRY");
    double net = 0;
    double kdv = 0;
    double toplam = 0;

    static TeklifToplam json(const Json &m);
    // A map from currency to totals (no "para" of its own, every value a map), or a list of
    // totals maps; a single totals map gives none.
    static QList<TeklifToplam> liste(const Json &v);
};

// The invoice made from a quote.
struct TeklifFatura {
    qint64 id = 0;
    QString no;
    bool olusturulabilir = false;

    static TeklifFatura json(const Json &fatura, const Json &faturaOlustur);
    bool faturalandi() const { return id > 0 || !no.isEmpty(); }
};

struct TeklifSatiri {
    qint64 id = 0;
    int revizyon = 0;
    QString no;
    QString baslik;
    QString unvan;
    QString hazirlayan;
    QString durumKod;
    QString durum;
    QString belgeTuru;
    QString tarih;
    QString gonderimTarih;
    QString gecerlilikBitis;
    QString icNot;
    QRgb renk = 0;
    QList<TeklifDurumSecenegi> sonraki;
    bool kilit = false;
    bool silindi = false;
    QList<TeklifToplam> toplamlar;
    TeklifFatura fatura;

    static TeklifSatiri json(const Json &m);
    QString gorunenNo() const { return no.isEmpty() ? QStringLiteral("#%1").arg(id) : no; }
    bool sozlesme() const { return belgeTuru == u"sozlesme"; }
};

struct TeklifListe {
    QList<TeklifSatiri> satirlar;
    int sayfa = 1;
    int toplam = 0;
    int boyut = 50;
    QMap<QString, int> sayac;
    QList<std::pair<qint64, QString>> hazirlayanlar;
    std::optional<TeklifIzinleri> izinler;

    // istenenBoyut: the page size asked for, when the answer names none.
    static TeklifListe json(const Json &m, int istenenBoyut);
    // The chips' "Tümü": the sum of the counts, or the total without counts.
    int sayacToplami() const;
};

struct TeklifRevizyon {
    qint64 id = 0;
    int revizyon = 0;
    QString no;
    QString durum;
    QString tarih;
    QRgb renk = 0;
    bool kilit = false;
    bool buBelge = false;
    bool silindi = false;
    QList<TeklifToplam> toplamlar;

    static TeklifRevizyon json(const Json &m);
    // The content's "zincir", else "items": the entries with an id, in the server's order.
    static QList<TeklifRevizyon> liste(const Json &icerik);
};

// A row's or entry's gross total: "1.234,50 ₺".
QString tklToplamMetni(const TeklifToplam &t);

} // namespace tarvix
