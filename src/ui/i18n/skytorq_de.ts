<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Skytorq</name>
    <message>
        <source>Baricentro</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>Certif.dati</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>Certif.misure</source>
        <translation>Messtabelle</translation>
    </message>
    <message>
        <source>Grafici</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Calibrazione</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Salva cfg</source>
        <translation>Konfig. speichern</translation>
    </message>
    <message>
        <source>Leggi cfg</source>
        <translation>Konfig. laden</translation>
    </message>
    <message>
        <source>Nuovo lavoro</source>
        <translation>Neue Arbeit</translation>
    </message>
    <message>
        <source>Importa dati</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>Leggi dati</source>
        <translation>Daten laden</translation>
    </message>
    <message>
        <source>Salva dati</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Stampa dati</source>
        <translation>Daten drucken</translation>
    </message>
    <message>
        <source>Esporta dati CSV</source>
        <translation>CSV-Export</translation>
    </message>
    <message>
        <source>Richiedi certificato</source>
        <translation>Zertifikat anfordern</translation>
    </message>
    <message>
        <source>Invio file al server</source>
        <translation>Datei an Server senden</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Leggi da Testa</source>
        <translation>Vom Messkopf lesen</translation>
    </message>
    <message>
        <source>Salva in Testa </source>
        <translation>In Messkopf speichern</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Centra bolla</source>
        <translation>Libelle nullen</translation>
    </message>
    <message>
        <source>Azzera forze</source>
        <translation>Kräfte nullen</translation>
    </message>
    <message>
        <source>Azzera corrente</source>
        <translation>Strom nullen</translation>
    </message>
    <message>
        <source>Azzera offset</source>
        <translation>Absolutwerte</translation>
    </message>
    <message>
        <source>Imposta il peso drone</source>
        <translation>Drohnengewicht setzen</translation>
    </message>
    <message>
        <source>Azzera con peso</source>
        <translation>Mit Drohne nullen</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Esempio</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Vista Ridotta</source>
        <translation>Reduzierte Ansicht</translation>
    </message>
    <message>
        <source>Fiera</source>
        <translation>Messe</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Tempo di test</source>
        <translation>Testdauer</translation>
    </message>
    <message>
        <source>Peso drone</source>
        <translation>Drohnengewicht</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Drohne</translation>
    </message>
    <message>
        <source>Batteria</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Alimentazione drone</source>
        <translation>Stromversorgung der Drohne</translation>
    </message>
    <message>
        <source>Numero di pacchetti al secondo</source>
        <translation>Pakete pro Sekunde</translation>
    </message>
    <message>
        <source>Inclinazione piano</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Spostamento del baricentro delle masse</source>
        <translation>Schwerpunkt der Massen</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Causa</source>
        <translation>Ursache</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>MenuItem27</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>LinkData</comment>
        <translation>Daten</translation>
    </message>
</context>
</TS>
