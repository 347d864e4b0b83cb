#pragma once

// The queries of the calendar's report tabs, as values: every filter as sent (days, codes), the
// page size and the page; equal queries share one cached read of the session's family, which the
// calendar's refresh counter reloads. Each tab's list is a paged list over its family.

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_kayitlar.h"

#include <QDate>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

// The reminder report's query: "is_active" opens on "1".
struct TkHatirlaticiSorgusu {
    std::optional<QDate> bas{}, bit{};
    QString kanal{}, tur{};
    QString aktiflik = QStringLiteral("1");
    int boyut = 25;
    int sayfa = 1;

    // The fields to replace; every copy starts on page 1 unless a page is given.
    struct Degisim {
        std::optional<std::optional<QDate>> bas{}, bit{};
        std::optional<QString> kanal{}, tur{}, aktiflik{};
        std::optional<int> boyut{}, sayfa{};
    };
    TkHatirlaticiSorgusu kopya(const Degisim &d) const;
    // Every key of the tab, empty ones too (the client leaves those out).
    TakvimIstemci::Suzgec harita() const;
    // A filter differs from its default (the page and its size never count).
    bool varsayilanDisi() const;
    bool operator==(const TkHatirlaticiSorgusu &) const = default;
};
size_t qHash(const TkHatirlaticiSorgusu &s, size_t tohum = 0);

// The notification history's query; its search stays on the screen, never in the request.
struct TkBildirimSorgusu {
    std::optional<QDate> bas{}, bit{};
    QString durum{}, kanal{}, tur{};
    int boyut = 25;
    int sayfa = 1;

    struct Degisim {
        std::optional<std::optional<QDate>> bas{}, bit{};
        std::optional<QString> durum{}, kanal{}, tur{};
        std::optional<int> boyut{}, sayfa{};
    };
    TkBildirimSorgusu kopya(const Degisim &d) const;
    TakvimIstemci::Suzgec harita() const;
    bool varsayilanDisi() const;
    // The filters the stored status counts belong to: all but the status.
    TkBildirimSorgusu ozetAnahtari() const;
    bool operator==(const TkBildirimSorgusu &) const = default;
};
size_t qHash(const TkBildirimSorgusu &s, size_t tohum = 0);

using TkHatirlaticiSayfasi = TkSayfa<TkHatirlaticiSatiri>;
using TkBildirimSayfasi = TkSayfa<TkBildirimSatiri>;

class TkHatirlaticiRaporu final : public SaglayiciAilesi<TkHatirlaticiSorgusu, TkHatirlaticiSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TkHatirlaticiRaporu(Kapsayici &oturum);
};

class TkBildirimRaporu final : public SaglayiciAilesi<TkBildirimSorgusu, TkBildirimSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TkBildirimRaporu(Kapsayici &oturum);
};

// A report tab's paged list: the page arithmetic from the report's page.
template <class Sorgu, class Satir> class TkRaporListesi : public SayfaliListe<Sorgu, TkSayfa<Satir>> {
public:
    using Taban = SayfaliListe<Sorgu, TkSayfa<Satir>>;
    using Taban::Taban;

protected:
    Sorgu sayfayla(const Sorgu &s, int sayfa) const override {
        return s.kopya({.sayfa = std::max(1, sayfa)});
    }
    qsizetype satirSayisi(const TkSayfa<Satir> &p) const override { return p.satirlar.size(); }
    QList<qint64> kimlikler(const TkSayfa<Satir> &p) const override {
        QList<qint64> l;
        l.reserve(p.satirlar.size());
        for (const Satir &s : p.satirlar)
            l.append(s.id());
        return l;
    }
    DpxSayfaHesabi hesapla(const TkSayfa<Satir> &p) const override {
        return DpxSayfaHesabi::hesapla(int(p.sayfa), p.toplam, int(p.sayfaBasina));
    }
};

using TkHatirlaticiListesi = TkRaporListesi<TkHatirlaticiSorgusu, TkHatirlaticiSatiri>;
using TkBildirimListesi = TkRaporListesi<TkBildirimSorgusu, TkBildirimSatiri>;

} // namespace tarvix
