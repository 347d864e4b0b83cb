#pragma once

// The reservation book's records as the server sends them, read leniently, and the block that
// draws one reservation on the day chart. Dates travel as "2025-03-05", times as "19:30"; the
// records keep them as text.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QPainter;

namespace tarvix {

struct KfTon;

// In this order: counters, filter pills and loops follow it.
enum class KafeRezDurum { bekliyor, onaylandi, geldi, gelmedi, iptal };
inline constexpr std::array<KafeRezDurum, 5> kKafeRezDurumlari{KafeRezDurum::bekliyor,
                                                               KafeRezDurum::onaylandi, KafeRezDurum::geldi,
                                                               KafeRezDurum::gelmedi, KafeRezDurum::iptal};
QString kafeRezDurumEtiketi(KafeRezDurum durum); // "Bekliyor", "Onaylandı", "Geldi", "Gelmedi", "İptal"
// The server word every request sends: "bekliyor", "onaylandi", "geldi", "gelmedi", "iptal".
QString kafeRezDurumKelimesi(KafeRezDurum durum);
// The trimmed, lower-cased text: the five words and "confirmed", "arrived", "no_show",
// "cancelled"; anything else bekliyor.
KafeRezDurum kafeRezDurumCoz(const QString &deger);
// Only the five server words.
std::optional<KafeRezDurum> kafeRezDurumCozOrNull(const QString &deger);
// The label of the action that moves a reservation from simdiki to hedef.
QString kafeRezEylemAdi(KafeRezDurum hedef, KafeRezDurum simdiki);
// The status's tone: amber, blue, green, red, neutral.
const KfTon &kafeRezTon(KafeRezDurum durum);

// The table of a reservation; none when its id is below 1.
struct KafeRezMasa {
    qint64 id = 0;
    QString ad{};
    static std::optional<KafeRezMasa> json(const Json &v);
    bool operator==(const KafeRezMasa &) const = default;
};

struct KafeRezervasyon {
    qint64 id = 0;
    QString ad{};   // the guest's name
    QString saat{}; // start, "19:30"
    int kisi = 0;
    QString not_{};
    KafeRezDurum durum = KafeRezDurum::bekliyor;
    QString durumEtiketiSunucu{}; // the server's "durum_etiket"; empty: the status's own label
    QString no{};
    QString telefon{};
    QString tarih{}; // "2025-03-05"
    qint64 salonId = 0;
    QString salonAdi{};
    std::optional<KafeRezMasa> masa{};
    bool aktif = true;
    bool bugun = false;             // on the server's today
    QList<KafeRezDurum> gecisler{}; // the targets the server allows now, in its order
    QString olusturan{};

    QString durumEtiketi() const;
    // Minutes since midnight of the time; 0 when it does not read.
    int dakika() const;
    bool gecebilir(KafeRezDurum hedef) const { return gecisler.contains(hedef); }
    // "Masa 3 · Salon", the table alone without a hall name, the hall name without a table.
    QString yerMetni() const;
    // Name, number and table name by the folded key; else the query's digits (three or more) in
    // the phone's digits.
    bool aramaEslesir(const QString &sorgu) const;
    static KafeRezervasyon json(const Json &m);
    bool operator==(const KafeRezervasyon &) const = default;
};

// The answer of the list: the reservations in the server's order and its counters over the
// whole range.
struct KafeRezListe {
    QList<KafeRezervasyon> rezervasyonlar{};
    QMap<KafeRezDurum, int> sayac{}; // all five present
    QString baslangic{}, bitis{}, bugun{};
    bool kesildi = false; // only the first 500 came
    QString rev{};
    std::optional<QDateTime> sunucuZamani{};

    static KafeRezListe json(const Json &veri);
    // The entry with the reservation's id replaced; unchanged when none has it.
    KafeRezListe ile(const KafeRezervasyon &r) const;
    // The party sizes of the active and the arrived.
    int misafir() const;
    int aktifSayi() const;
    int toplam() const;
    bool operator==(const KafeRezListe &) const = default;
};

// The body of a create or an edit.
struct KafeRezGovde {
    QString ad{}, telefon{}, tarih{}, saat{};
    int kisi = 2;
    qint64 masaId = 0;
    qint64 salonId = 0;
    QString not_{};
    KafeRezDurum durum = KafeRezDurum::onaylandi;

    // Keys in this order: ad, telefon, tarih, saat, kisi, masa_id, salon_id, not, durum, zorla.
    Json json(bool yeni, bool zorla) const;
    bool operator==(const KafeRezGovde &) const = default;
};

struct KafeRezUyari {
    QString mesaj{};
    bool operator==(const KafeRezUyari &) const = default;
};

// The answer of a create, an edit or a status change.
struct KafeRezYazmaSonucu {
    KafeRezervasyon rezervasyon;
    QList<KafeRezUyari> uyarilar;
    bool degismedi = false; // the status was already the one asked for

    // The warnings' non-empty texts joined with one space.
    QString uyariMetni() const;
    static KafeRezYazmaSonucu json(const Json &veri);
};

// The answer of opening a reservation's table.
struct KafeRezMasaAcSonucu {
    KafeAdisyon adisyon;
    KafeRezervasyon rezervasyon;
    static KafeRezMasaAcSonucu json(const Json &veri);
};

namespace kafe {

// One reservation of the day chart, which sizes and places it ("rez-blok-" + id): a box in the
// tone of its status with a bar down its left edge, the time, the name cut with "…" and the party
// size with a person icon; the tooltip gives the whole, with the note on a second line.
class Blok : public QWidget {
    Q_OBJECT
public:
    Blok(KafeRezervasyon rezervasyon, std::function<void()> tikla, QWidget *ust = nullptr);

    static const KfTon &ton(KafeRezDurum durum);
    static QString ipucuMetni(const KafeRezervasyon &r);
    // The block's look in alan, for the day chart that paints its blocks itself.
    static void ciz(QPainter &ressam, const QRectF &alan, const KafeRezervasyon &r);
    const KafeRezervasyon &rezervasyon() const { return rezervasyon_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    KafeRezervasyon rezervasyon_;
    std::function<void()> tikla_;
};

} // namespace kafe

} // namespace tarvix
