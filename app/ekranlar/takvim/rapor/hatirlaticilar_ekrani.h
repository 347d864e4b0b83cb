#pragma once

// "/takvim/hatirlaticilar": the reminder definitions of the calendar's events, filtered by dates,
// channel, type and activity (on "Aktif" at first), page by page; a row with an event opens it.
// Nothing of the filters goes into the route: the tab opens on its defaults every time.

#include "app/ekranlar/takvim/rapor/tk_rapor_ekrani.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_sorgulari.h"
#include "app/kit/dpx_tablo_modeli.h"

namespace tarvix {

class Kapsayici;
class TkSecimSuzgeci;
class TkTarihSecici;

class HatirlaticilarEkrani final : public TkRaporEkrani {
    Q_OBJECT
public:
    explicit HatirlaticilarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    TkHatirlaticiListesi &liste() const { return *liste_; }
    const TkHatirlaticiSorgusu &_sorgu() const;
    static TakvimIstemci::Suzgec _harita(const TkHatirlaticiSorgusu &s) { return s.harita(); }
    // One filter change, back on page 1.
    void _suz(const TkHatirlaticiSorgusu::Degisim &degisim);
    void _temizle();
    bool _varsayilanDisi() const { return _sorgu().varsayilanDisi(); }
    void _tazele();
    // Opens the row's event while no other is opening; a row without an event opens nothing.
    void _etkinligiAc(const TkHatirlaticiSatiri &satir);
    static DpxSatir _satir(const TkHatirlaticiSatiri &satir);
    static QList<DpxSutun> sutunlar();

    TkTarihSecici *baslangic() const { return bas_; }
    TkTarihSecici *bitis() const { return bit_; }
    TkSecimSuzgeci *aktiflik() const { return aktif_; }

private:
    void ciz();
    QCoro::Task<> ac(qint64 etkinlikId);

    TkHatirlaticiListesi *liste_;
    TkSecimSuzgeci *kanal_, *tur_, *aktif_;
};

// The event types a report's filter offers, in the table's order (a holiday is none).
QList<std::pair<QString, QString>> tkSuzgecTurleri();

} // namespace tarvix
