#pragma once

// The ground the calendar's report tabs (reminders, notifications) stand on: the module header
// with "CSV" and the refresh button, the list card with the report's header over the filter bar,
// the date pair, one detail window at a time, and what the card shows of the list's last page.

#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_sorgulari.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;

class TkRaporEkrani : public DpxListeEkrani {
    Q_OBJECT
public:
    TkCsvDugmesi *csv() const { return csv_; }
    TkSuzgecCubugu *suzgecler() const { return cubuk_; }
    bool aciliyor() const { return aciliyor_; }

protected:
    TkRaporEkrani(Kapsayici &oturum, const QString &ad, QWidget *ust);

    // The module header on the tab sekme: "CSV" exports tur into files named dosyaAdi under the
    // filters harita gives; the refresh button (and F5) runs tazele.
    void basligiKur(const QString &sekme, const QString &tur, const QString &dosyaAdi,
                    std::function<TakvimIstemci::Suzgec()> harita, std::function<void()> tazele);
    // The list card named ad, at least enAz wide, with baslik_ over cubuk_ on its top.
    DpxListeKarti *kartKur(QList<DpxSutun> sutunlar, int enAz, const QString &ad);
    // The date pair drawn from the query, each end bounding the other.
    void tarihleriCiz(std::optional<QDate> bas, std::optional<QDate> bit);

    // Keeps aciliyor_ up while a window the tab opened is open; lowered after unless the tab went
    // meanwhile.
    class AcikTut {
    public:
        explicit AcikTut(TkRaporEkrani *ekran) : ekran_(ekran) { ekran->aciliyor_ = true; }
        ~AcikTut() {
            if (ekran_)
                ekran_->aciliyor_ = false;
        }
        AcikTut(const AcikTut &) = delete;
        AcikTut &operator=(const AcikTut &) = delete;

    private:
        QPointer<TkRaporEkrani> ekran_;
    };

    // The count, the export's state and the reload line from the list's last page, then what the
    // card shows of it (the calendar's error texts, the empty state bos named bosAdi, the numbered
    // pager); nothing while a page past the last is about to be corrected.
    template <class Sorgu, class Satir>
    std::optional<DpxListeKarti::Gorunum> sayfaGorunumu(TkRaporListesi<Sorgu, Satir> &liste, DpxBos::Ayar bos,
                                                        const QString &bosAdi) {
        const Sorgu &q = liste.sorgu();
        const std::optional<TkSayfa<Satir>> &sayfa = liste.sonSayfa();
        baslik_->ayarla(sayfa ? std::optional<qint64>(sayfa->toplam) : std::nullopt, q.boyut);
        csv_->kayitVarAyarla(!sayfa || sayfa->toplam > 0);
        yenileniyorAyarla(liste.yukleniyor() && sayfa);
        if (liste.guncel() && sayfa && tkSayfaTasti(*sayfa))
            return std::nullopt;
        DpxListeKarti::Gorunum g =
            listeGorunumu(liste, {.hataMetni = [](std::exception_ptr h) { return tkHataMetni(h); },
                                  .bos = std::move(bos),
                                  .bosAdi = bosAdi,
                                  .etiketli = false});
        if (!g.yenilemeHatasi.isEmpty())
            g.yenilemeHatasi = tkYenilemeHatasi(liste.yenilemeHatasi());
        if (g.sayfalama && sayfa)
            tkSayfalamaUygula(*g.sayfalama, q.sayfa, q.boyut, sayfa->toplam);
        return g;
    }

    Kapsayici &oturum_;
    TkRaporBasligi *baslik_ = nullptr;
    TkSuzgecCubugu *cubuk_ = nullptr;
    TkTarihSecici *bas_ = nullptr;
    TkTarihSecici *bit_ = nullptr;
    TkCsvDugmesi *csv_ = nullptr;
    bool aciliyor_ = false;
};

} // namespace tarvix
