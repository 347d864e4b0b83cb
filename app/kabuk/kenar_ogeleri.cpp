/*
 * Turns the server's menu tree, the current route and the connection summary into flat lists of
 * plain row values. For the wide form, genisOgeler lays out the modules and altListe fills the sub
 * list of one of them, passing the record from baglanti on to altHedef. For the rail, rayOgeleri
 * gives the rows, acilirOgeler the pop-up's entries and acilirYerlesim its place. No function
 * keeps state between calls. Rows refer to modules and sub items by index, so they are valid only
 * with the menu they were built from.
 */
#include "app/kabuk/kenar_ogeleri.h"

#include "app/core/metin.h"
#include "app/ekranlar/kanal_baglantilari.h"
#include "app/kabuk/menu_cipi.h"

#include <algorithm>

namespace tarvix::kenar {

std::optional<QString> rotaninModulu(const SunucuMenuAgaci &menu, const QString &rota) {
    for (const SunucuMenuModul &modul : menu.moduller)
        for (const SunucuMenuAlt &alt : modul.altlar)
            if (!alt.ayrac && alt.rota == rota)
                return modul.anahtar;
    return std::nullopt;
}

bool altAktif(const SunucuMenuAlt &alt, const QString &rota) {
    return !alt.ayrac && alt.rota == rota;
}

bool modulAktif(const SunucuMenuModul &modul, const QString &rota) {
    if (modul.altlar.isEmpty())
        return modul.rota == rota;
    return std::any_of(modul.altlar.begin(), modul.altlar.end(),
                       [&](const SunucuMenuAlt &alt) { return altAktif(alt, rota); });
}

QString grupBasligi(const SunucuMenuAgaci &menu, const QString &grup) {
    for (const SunucuMenuGrup &g : menu.gruplar)
        if (g.anahtar == grup)
            return g.etiket;
    // An unlisted key that is empty comes back empty, and genisOgeler then leaves the heading out.
    return grup;
}

std::optional<MpBaglanti> baglanti(const SunucuMenuAlt &alt, const std::optional<UstCubukOzeti> &ozet) {
    if (!alt.acik || !ozet)
        return std::nullopt;
    const auto it = ozet->mpBaglanti.constFind(alt.anahtar);
    if (it == ozet->mpBaglanti.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> altHedef(const SunucuMenuAlt &alt, const std::optional<MpBaglanti> &baglanti) {
    // A record that says not connected wins over the item's own route. A missing record does not:
    // while ozet is still empty, an open item leads to its own route.
    if (baglanti && !baglanti->bagli)
        return kEticaretAyarlariRotasi;
    if (alt.acik)
        return alt.rota;
    if (!alt.kurulumRota.isEmpty())
        return alt.kurulumRota;
    return std::nullopt;
}

QList<GenisOge> genisOgeler(const SunucuMenuAgaci &menu, const QString &rota,
                            const std::optional<QString> &genisletilen) {
    QList<GenisOge> ogeler;
    // Starts without a value, which differs from every group key, even an empty one, so the first
    // module is always checked for a heading.
    std::optional<QString> oncekiGrup;
    bool baslikVar = false;
    for (int i = 0; i < menu.moduller.size(); ++i) {
        const SunucuMenuModul &modul = menu.moduller[i];
        // Only the neighbouring module is compared, so modules must arrive sorted by group to get
        // one heading each: groups A, A, B, A give three headings, with A twice.
        if (modul.grup != oncekiGrup) {
            const QString baslik = grupBasligi(menu, modul.grup);
            if (!baslik.isEmpty()) {
                ogeler.append(GenisOge{
                    .tur = GenisOge::Tur::baslik, .baslik = buyukHarf(baslik), .ilkBaslik = !baslikVar});
                // Set only once a heading has really been added, so ilkBaslik still marks the
                // first visible heading when earlier groups had an empty one.
                baslikVar = true;
            }
        }
        oncekiGrup = modul.grup;

        const bool altliModul = !modul.altlar.isEmpty();
        const bool acilmis = altliModul && genisletilen == modul.anahtar;
        // Stays empty for a closed module, which then does not react to a click; the e-commerce
        // module is the exception and leads to its settings even when closed.
        std::optional<Eylem> eylem;
        if (modul.acik)
            eylem = Eylem{.tur = Eylem::Tur::modulTikla};
        else if (modul.anahtar == u"eticaret")
            eylem = Eylem{.tur = Eylem::Tur::git, .rota = kEticaretAyarlariRotasi};
        ogeler.append(GenisOge{.tur = GenisOge::Tur::modul,
                               .modulIndeksi = i,
                               .aktif = modulAktif(modul, rota),
                               .genisletilmis = acilmis,
                               .eylem = eylem});
        // The nest row is there whether the module is folded out or not, so folding changes a flag
        // and never the number or order of rows.
        if (altliModul)
            ogeler.append(
                GenisOge{.tur = GenisOge::Tur::altYuva, .modulIndeksi = i, .genisletilmis = acilmis});
    }
    return ogeler;
}

QList<AltOge> altListe(const SunucuMenuModul &modul, const QString &rota,
                       const std::optional<UstCubukOzeti> &ozet) {
    // Settled over the whole list before the first row is built, because every row that is not a
    // separator carries the same answer.
    const bool cipli = std::any_of(modul.altlar.begin(), modul.altlar.end(), [](const SunucuMenuAlt &alt) {
        return !alt.ayrac && MenuCipi::gosterilir(alt.pazaryeri, alt.ikon);
    });
    QList<AltOge> ogeler;
    for (int i = 0; i < modul.altlar.size(); ++i) {
        const SunucuMenuAlt &alt = modul.altlar[i];
        if (alt.ayrac) {
            // Separators use up an index too, so altIndeksi can be used directly on modul.altlar.
            ogeler.append(AltOge{.ayrac = true, .etiket = buyukHarf(alt.etiket), .altIndeksi = i});
            continue;
        }
        const std::optional<MpBaglanti> kayit = baglanti(alt, ozet);
        ogeler.append(AltOge{.altIndeksi = i,
                             .aktif = altAktif(alt, rota),
                             .cipliListe = cipli,
                             .baglanti = kayit,
                             .hedef = altHedef(alt, kayit)});
    }
    return ogeler;
}

QList<RayOge> rayOgeleri(const SunucuMenuAgaci &menu, const QString &rota) {
    QList<RayOge> ogeler;
    for (int i = 0; i < menu.moduller.size(); ++i) {
        const SunucuMenuModul &modul = menu.moduller[i];
        // Groups A, A, B give module, module, divider, module. The keys are compared and not the
        // labels, so a group whose heading is empty in the wide list still gets its divider here.
        if (i > 0 && modul.grup != menu.moduller[i - 1].grup)
            ogeler.append(RayOge{.tur = RayOge::Tur::ayirici});
        std::optional<QString> hedef;
        if (modul.acik && modul.altlar.isEmpty())
            hedef = modul.rota;
        ogeler.append(RayOge{.modulIndeksi = i, .aktif = modulAktif(modul, rota), .hedef = hedef});
    }
    return ogeler;
}

QList<AcilirOge> acilirOgeler(const SunucuMenuModul &modul, const QString &rota) {
    QList<AcilirOge> ogeler;
    for (int i = 0; i < modul.altlar.size(); ++i) {
        const SunucuMenuAlt &alt = modul.altlar[i];
        if (alt.ayrac) {
            ogeler.append(AcilirOge{.ayrac = true, .etiket = buyukHarf(alt.etiket), .altIndeksi = i});
            continue;
        }
        // An open item keeps its own route here even where altHedef would send the wide list's
        // user to the e-commerce settings.
        std::optional<QString> hedef;
        if (alt.acik)
            hedef = alt.rota;
        else if (!alt.kurulumRota.isEmpty())
            hedef = alt.kurulumRota;
        ogeler.append(AcilirOge{.altIndeksi = i, .aktif = altAktif(alt, rota), .hedef = hedef});
    }
    return ogeler;
}

AcilirYerlesim acilirYerlesim(const SunucuMenuModul &modul, const QRectF &satir, qreal pencereYuksekligi) {
    const qreal sag = satir.x() + satir.width();
    if (modul.altlar.isEmpty())
        return AcilirYerlesim{.yalnizEtiket = true, .solUst = QPointF(sag + 10, satir.center().y() - 17)};

    // An estimate from fixed row heights: three items and one separator give 44 + 3 * 31 + 26 =
    // 163.
    qreal tahmin = 44;
    for (const SunucuMenuAlt &alt : modul.altlar)
        tahmin += alt.ayrac ? 26 : 31;
    qreal ust = satir.y() - 4;
    // Moves the panel up when its estimated end would come closer than 8 to the window's bottom.
    // With an estimate of 163, a row at y 500 and a window of 600, 496 + 163 passes 592, so the
    // top becomes 429. A panel taller than the window starts at 8, and the height limit of 584
    // keeps 8 free below it.
    if (ust + tahmin > pencereYuksekligi - 8)
        ust = std::max<qreal>(8, pencereYuksekligi - 8 - tahmin);
    return AcilirYerlesim{.solUst = QPointF(sag + 6, ust),
                          .genislik = kAcilirGenislik,
                          .enFazlaYukseklik = pencereYuksekligi - 16,
                          .tahminiYukseklik = tahmin};
}

QRect sinirIcinde(const QRect &kutu, const QRect &sinir, int pay) {
    const QRect alan = sinir.marginsRemoved(QMargins(pay, pay, pay, pay));
    QRect sonuc = kutu;
    // Right and bottom are corrected before left and top, so the top-left corner wins when the box
    // is too large. With a bound from 0 to 99 and pay 8, a box 120 wide at x 10 first moves to -28
    // and then to 8.
    if (sonuc.right() > alan.right())
        sonuc.moveRight(alan.right());
    if (sonuc.bottom() > alan.bottom())
        sonuc.moveBottom(alan.bottom());
    if (sonuc.left() < alan.left())
        sonuc.moveLeft(alan.left());
    if (sonuc.top() < alan.top())
        sonuc.moveTop(alan.top());
    return sonuc;
}

} // namespace tarvix::kenar
