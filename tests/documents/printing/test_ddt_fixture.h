#pragma once
// A transport document on screen for the print tests: the invoice sample with the seven
// hidden transport labels of the transport-document editor instead of the six goods labels.
#include "DocumentFixture.h"

inline QStringList transportLabels()
{
    return {"memVettore",     "memDestinazione", "memCausale", "memAspetto",
            "memOraPartenza", "memOraConsegna",  "memPorto"};
}

inline QMap<QString, QString> sampleTransportDocument()
{
    QMap<QString, QString> v = sampleDocument();
    for (const char *goods : {"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                              "memAlimentazione", "memTarga"})
        v.remove(QString::fromLatin1(goods));
    const QStringList texts = {
        " Trasporti Rapidi S.p.A. ", "Cantiere di Via Po",       "Vendita",  "Pallet",
        "Ore 08:15 del 05/12/2026",  "Ore 11:40 del 05/12/2026", "Assegnato"};
    const QStringList labels = transportLabels();
    for (qsizetype i = 0; i < labels.size(); ++i)
        v[labels.at(i)] = texts.at(i);
    return v;
}
