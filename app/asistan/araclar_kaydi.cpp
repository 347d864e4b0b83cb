/*
 * Offers the tools as a command palette source: a search turns matching tools into rows, and
 * choosing a row opens its tool over the window. Searching and opening share only the row's id,
 * which is the tool's place in the full list plus one.
 */
#include "app/asistan/araclar/araclar_menusu.h"
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

namespace {

// The tools by title and search words in the command palette; a row opens its tool over the window.
QCoro::Task<QList<PaletSatiri>> araclariAra(Kapsayici &, QString q) {
    QList<PaletSatiri> satirlar;
    const QList<araclar::AracTanim> &hepsi = araclar::araclar();
    // The id must point into the full list, not the filtered one, so each match is looked up there
    // again by title.
    for (const araclar::AracTanim &t : araclar::araclariSuz(q))
        for (qsizetype i = 0; i < hepsi.size(); ++i)
            if (hepsi.at(i).baslik == t.baslik)
                satirlar.append({.baslik = t.baslik, .altBaslik = t.aciklama, .id = i + 1});
    co_return satirlar;
}

} // namespace

ModulKaydi araclarKaydi() {
    return {.ad = QStringLiteral("araclar"),
            .paletKaynaklari = {{.grup = QStringLiteral("ARAÇLAR"),
                                 .enFazla = 5,
                                 .ara = araclariAra,
                                 .ac = [](Kapsayici &oturum, QWidget *pencere, qint64 id) {
                                     const QList<araclar::AracTanim> &hepsi = araclar::araclar();
                                     // Id 3 opens index 2; an id outside 1 to size opens nothing.
                                     if (id < 1 || id > hepsi.size())
                                         return;
                                     araclar::aracAc(pencere, hepsi.at(id - 1),
                                                     &araclar::araclarVeriProvider(oturum));
                                 }}}};
}

} // namespace tarvix
