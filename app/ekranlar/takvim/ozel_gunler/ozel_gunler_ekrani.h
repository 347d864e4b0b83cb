#pragma once

// "/takvim/ozel-gunler": the special days and public holidays the server knows, for a year and a
// country (the company's holiday country from its calendar settings until the user picks
// another), by type, source and a search of the names, as a table or as cards, page by page.
// Nothing is asked before the country is known.

#include "app/ekranlar/takvim/rapor/tk_rapor_sorgulari.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace tarvix {

class Kapsayici;
class TkAramaKutusu;
class TkCsvDugmesi;
class TkRaporBasligi;
class TkSecimSuzgeci;
class TkSuzgecCubugu;
class DpxMiniSecimTaban;

// The special days' query; "" for the year or the country is "Tümü".
struct TkOzelGunSorgusu {
    QString yil{};
    QString ulke{};
    QString tur{}, kaynak{}, q{};
    int boyut = 25;
    int sayfa = 1;

    struct Degisim {
        std::optional<QString> yil{}, ulke{}, tur{}, kaynak{}, q{};
        std::optional<int> boyut{}, sayfa{};
    };
    TkOzelGunSorgusu kopya(const Degisim &d) const;
    TakvimIstemci::Suzgec harita() const;
    bool operator==(const TkOzelGunSorgusu &) const = default;
};
size_t qHash(const TkOzelGunSorgusu &s, size_t tohum = 0);

using TkOzelGunSayfasi = TkSayfa<TkOzelGun>;

// The report's pages; unlike the other reports it does not follow the calendar's refresh counter.
class TkOzelGunRaporu final : public SaglayiciAilesi<TkOzelGunSorgusu, TkOzelGunSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TkOzelGunRaporu(Kapsayici &oturum);
};

class TkOzelGunListesi final : public SayfaliListe<TkOzelGunSorgusu, TkOzelGunSayfasi> {
public:
    using SayfaliListe::SayfaliListe;

protected:
    TkOzelGunSorgusu sayfayla(const TkOzelGunSorgusu &s, int sayfa) const override {
        return s.kopya({.sayfa = std::max(1, sayfa)});
    }
    QString aramaMetniOku(const TkOzelGunSorgusu &s) const override { return s.q; }
    qsizetype satirSayisi(const TkOzelGunSayfasi &p) const override { return p.satirlar.size(); }
    DpxSayfaHesabi hesapla(const TkOzelGunSayfasi &p) const override {
        return DpxSayfaHesabi::hesapla(int(p.sayfa), p.toplam, int(p.sayfaBasina));
    }
};

// The holiday countries of the server.
class TkUlkeKaynagi final : public SaglayiciAilesi<int, QList<TkUlke>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TkUlkeKaynagi(Kapsayici &oturum);
};

class OzelGunlerEkrani final : public DpxListeEkrani {
    Q_OBJECT
public:
    static constexpr int kAramaUzunlugu = 100;

    // bugun: the day the year and the days left count from (the stand-in's in tests).
    explicit OzelGunlerEkrani(Kapsayici &oturum, QWidget *ust = nullptr, QDate bugun = QDate::currentDate());
    ~OzelGunlerEkrani() override;

    // The settings' holiday country once they are read ("TR" when they failed); none meanwhile.
    std::optional<QString> _varsayilanUlke() const;
    // The query, once the country is known.
    std::optional<TkOzelGunSorgusu> _sorgu() const;
    static TakvimIstemci::Suzgec _harita(const TkOzelGunSorgusu &s) { return s.harita(); }
    void _suz(const TkOzelGunSorgusu::Degisim &degisim);
    void _temizle();
    bool _varsayilanDisi() const;
    void _tazele();
    // The search box's text, cut to its length.
    void aramaAyarla(const QString &metin);
    const QString &_yil() const { return yil_; }
    DpxSatir _satir(const TkOzelGun &gun) const;
    static QList<DpxSutun> sutunlar();
    void kartlarAyarla(bool kartlar);

    TkOzelGunListesi *liste() const { return liste_.get(); }
    TkCsvDugmesi *csv() const { return csv_; }
    TkSuzgecCubugu *suzgecler() const { return cubuk_; }
    TkSecimSuzgeci *ulkeSecimi() const { return ulke_; }
    bool kartlar() const { return kartlar_; }

private:
    void ciz();
    void sorguyuKur();
    void ulkeleriGuncelle();

    Kapsayici &oturum_;
    QDate bugun_;
    TakvimAyarSaglayici::Izleme ayarlar_;
    TkUlkeKaynagi::Izleme ulkeler_;
    std::unique_ptr<TkOzelGunListesi> liste_;
    TkRaporBasligi *baslik_;
    TkSuzgecCubugu *cubuk_;
    TkSecimSuzgeci *yilSecimi_, *ulke_, *tur_, *kaynak_;
    TkAramaKutusu *aramaKutusu_;
    DpxMiniSecimTaban *gorunum_;
    TkCsvDugmesi *csv_;
    QString yil_;
    std::optional<QString> secilenUlke_;
    QString turDegeri_, kaynakDegeri_, arama_;
    int boyut_ = 25;
    int sayfa_ = 1;
    bool kartlar_ = false;
    QHash<QString, QString> ulkeAdlari_;
};

} // namespace tarvix
