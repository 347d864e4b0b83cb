#pragma once

#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

// The staff home for "/personel": the head-count tiles and the note on who is left out of them,
// the approval queue acted on in place, the latest records, who is on leave today and this week,
// and the quick links, on the one summary the server computes ("/personel/ozet"). Every tile and
// link opens its staff screen; an approval reloads the summary, so a handled request leaves the
// queue. The left column (queue, records) and the right one (leave, links) stand side by side from
// 1100 px, the right one under the left below that.
class PersonelPaneliEkrani : public PersonelIskelet {
    Q_OBJECT
public:
    explicit PersonelPaneliEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~PersonelPaneliEkrani() override;

    void _git(const QString &rota);
    // The day whose week the leave box shows when the summary has no week list (today by default).
    void bugunAyarla(const QDate &gun);
    // The calendar read for the week was made (the summary had no week list).
    bool haftaOkundu() const { return hafta_.has_value(); }

private:
    void ciz();
    QWidget *govdeKur(const PanelOzeti &ozet);
    QWidget *onayKarti(const PanelOzeti &ozet, const PersonelIzinleri &izin, const PersonelSecenekleri &sec);
    QWidget *onaySatiri(const KayitSatiri &kayit, const KayitTuru &tur, const PersonelIzinleri &izin);
    QWidget *sonKayitlarKarti(const PanelOzeti &ozet, const PersonelSecenekleri &sec);
    QWidget *izinliKutusu(const QString &baslik, const QList<IzinliPersonel> &kisiler, bool yukleniyor,
                          const PersonelSecenekleri &sec);
    QWidget *haftaKutusu(const PanelOzeti &ozet, const PersonelSecenekleri &sec);
    void gecisAc(KayitGecisi gecis, KayitSatiri kayit, KayitTuru tur);

    Kapsayici &oturum_;
    PersonelOzetSaglayici::Izleme ozet_;
    PersonelSecenekSaglayici::Izleme secenek_;
    std::optional<PersonelTakvimSaglayici::Izleme> hafta_;
    std::optional<QDate> bugun_;
    QWidget *yer_;
};

} // namespace tarvix
